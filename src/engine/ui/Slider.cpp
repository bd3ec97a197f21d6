/*
 * Holds a number between two bounds and shows it by moving the anchors of a fill and a handle.
 * Drags arrive in UpdateDrag as a fraction of the track, pass through SetNormalizedValue and end
 * in Set, which clamps, stores, redraws and then tells the listeners. UpdateVisuals goes the other
 * way, from the stored value back to a fraction, so both directions must agree on Reversed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/UiImage.h"

namespace korvane {
namespace {

void SetComponent(Vector2& a_vector, int a_axis, float a_value) {
    (a_axis == 0 ? a_vector.x : a_vector.y) = a_value;
}

}  // namespace

void Slider::Describe(Type<Slider>& a_type) {
    // Writing the value property calls no listener, though writing a bound or wholeNumbers does
    // when that moves the value.
    a_type.Base<Selectable>()
        .Property(
            "fillRect", [](const Slider& a_self) { return Handle<RectTransform>(a_self.GetFillRect()); },
            [](Slider& a_self, const Handle<RectTransform>& a_rect) { a_self.SetFillRect(a_rect.Get()); })
        .Property(
            "handleRect", [](const Slider& a_self) { return Handle<RectTransform>(a_self.GetHandleRect()); },
            [](Slider& a_self, const Handle<RectTransform>& a_rect) { a_self.SetHandleRect(a_rect.Get()); })
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::GetValue, &Slider::SetValueWithoutNotify);
}

void Slider::SetFillRect(RectTransform* a_rect) {
    m_fillRect = Handle<RectTransform>(a_rect);
    UpdateVisuals();
}

void Slider::SetMinValue(float a_value) {
    m_fMinValue = a_value;
    Set(m_fValue, true);
    // Set returns early when the value stands, yet its place on the track has moved: 5 is half way
    // from 0 to 10, but a quarter of the way from 0 to 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float a_value) {
    m_fMaxValue = a_value;
    Set(m_fValue, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool a_whole) {
    m_bWholeNumbers = a_whole;
    Set(m_fValue, true);
    UpdateVisuals();
}

float Slider::ClampValue(float a_value) const {
    // Bounds set the wrong way round still hold the value between them.
    const float low = std::min(m_fMinValue, m_fMaxValue);
    const float high = std::max(m_fMinValue, m_fMaxValue);
    // NaN would pass through std::clamp and, being unequal to itself, count as a change in Set
    // each time.
    float value = std::isnan(a_value) ? low : std::clamp(a_value, low, high);
    if (m_bWholeNumbers)
        value = std::round(value);
    return value;
}

void Slider::Set(float a_value, bool a_notify) {
    const float value = ClampValue(a_value);
    if (value == m_fValue)
        return;
    // Stored and drawn before the listeners run, so they read the new value, and one that sets the
    // same value again stops at the test above.
    m_fValue = value;
    UpdateVisuals();
    if (a_notify)
        m_onValueChanged.Invoke(value);
}

float Slider::GetNormalizedValue() const {
    if (m_fMaxValue == m_fMinValue)
        return 0.0f;
    // Bounds the wrong way round work too: from 10 to 0, a value of 7.5 gives -2.5 / -10, which is
    // 0.25.
    return std::clamp((m_fValue - m_fMinValue) / (m_fMaxValue - m_fMinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float a_value) {
    SetValue(m_fMinValue + (m_fMaxValue - m_fMinValue) * std::clamp(a_value, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float shown = GetNormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 anchorMin = fill->GetAnchorMin();
        Vector2 anchorMax = fill->GetAnchorMax();
        auto* image = fill->GetGameObject()->GetComponent<UiImage>();
        // A filled image shows the value by its amount, so its rectangle is stretched over the
        // whole axis; shrinking it as well would apply the value twice.
        if (image && image->GetType() == EImageType::Filled) {
            image->SetFillAmount(shown);
            SetComponent(anchorMin, axis, 0.0f);
            SetComponent(anchorMax, axis, 1.0f);
        } else if (Reversed()) {
            // A shown part of 0.25 spans 0.75 to 1, growing from the far end. The anchors on the
            // other axis are kept.
            SetComponent(anchorMin, axis, 1.0f - shown);
            SetComponent(anchorMax, axis, 1.0f);
        } else {
            SetComponent(anchorMin, axis, 0.0f);
            SetComponent(anchorMax, axis, shown);
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        const float at = Reversed() ? 1.0f - shown : shown;
        Vector2 anchorMin = handle->GetAnchorMin();
        Vector2 anchorMax = handle->GetAnchorMax();
        SetComponent(anchorMin, axis, at);
        SetComponent(anchorMax, axis, at);
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& a_event) {
    const std::optional<TrackPoint> point = PointerOnTrack(a_event);
    if (!point || point->length <= 0.0f)
        return;
    // On a reversed track, 30 along a length of 120 is 0.25 and becomes 0.75, which is 7.5 with
    // bounds of 0 and 10.
    const float along = point->along / point->length;
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned without Set, so no listener is called, and the visuals are placed even when the
    // value was already in range.
    m_fValue = ClampValue(m_fValue);
    UpdateVisuals();
}

}  // namespace korvane
