/*
 * Keeps a bar's value and handle size between 0 and 1 and shows them by placing the handle's
 * anchors along the bar. A drag becomes a value through the pointer's place on the track. The
 * stored value stays unrounded; steps are applied when it is read, and redrawing and notifying
 * depend on that stepped reading.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"

namespace korvane {

void Scrollbar::Describe(Type<Scrollbar>& a_type) {
    a_type.Base<Selectable>()
        .Property(
            "handleRect", [](const Scrollbar& a_self) { return Handle<RectTransform>(a_self.GetHandleRect()); },
            [](Scrollbar& a_self, const Handle<RectTransform>& a_rect) { a_self.SetHandleRect(a_rect.Get()); })
        .Property("direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection)
        .Property("value", &Scrollbar::GetValue, &Scrollbar::SetValueWithoutNotify)
        .Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::GetNumberOfSteps, &Scrollbar::SetNumberOfSteps);
}

// With 5 steps the readings lie 0.25 apart: 0.3 * 4 = 1.2 rounds to 1 and reads as 0.25. A count
// of 0 or 1 leaves the value continuous.
float Scrollbar::GetValue() const {
    if (m_nNumberOfSteps > 1)
        return std::round(m_fValue * static_cast<float>(m_nNumberOfSteps - 1)) /
               static_cast<float>(m_nNumberOfSteps - 1);
    return m_fValue;
}

void Scrollbar::Set(float a_value, bool a_notify) {
    const float before = GetValue();
    m_fValue = std::isnan(a_value) ? 0.0f : std::clamp(a_value, 0.0f, 1.0f);
    // Going from 0.3 to 0.35 with 5 steps reads 0.25 both times, so listeners hear nothing, though
    // the new value is stored.
    if (GetValue() == before)
        return;
    UpdateVisuals();
    if (a_notify)
        m_onValueChanged.Invoke(GetValue());
}

void Scrollbar::SetSize(float a_size) {
    m_fSize = std::isnan(a_size) ? 0.0f : std::clamp(a_size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int a_steps) {
    m_nNumberOfSteps = std::max(a_steps, 0);
    Set(m_fValue, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.Get();
    if (!handle)
        return;
    const int axis = Axis();
    // The handle's start runs over the part of the bar that its own length leaves free.
    float start = GetValue() * (1.0f - m_fSize);
    // For a value of 0.25 and a size of 0.2 the start is 0.2, or 0.6 when reversed.
    if (Reversed())
        start = 1.0f - m_fSize - start;
    Vector2 anchorMin = handle->GetAnchorMin();
    Vector2 anchorMax = handle->GetAnchorMax();
    (axis == 0 ? anchorMin.x : anchorMin.y) = start;
    (axis == 0 ? anchorMax.x : anchorMax.y) = start + m_fSize;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& a_event) {
    const std::optional<TrackPoint> point = PointerOnTrack(a_event);
    if (!point)
        return;
    // On a track 200 long with a size of 0.2, the handle takes 40 and 160 are free; a point at 100
    // gives (100 - 20) / 160 = 0.5. A handle that fills the track leaves nothing to divide by.
    const float free = point->length * (1.0f - m_fSize);
    if (free <= 0.0f)
        return;
    // The pointer holds the handle where it took it, or its middle when it was pressed beside it.
    const float along = (point->along - point->length * m_fSize * 0.5f) / free;
    SetValue(Reversed() ? 1.0f - along : along);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace korvane
