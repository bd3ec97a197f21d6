#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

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

void Scrollbar::SetHandleRect(RectTransform* a_rect) {
    m_handleRect = Handle<RectTransform>(a_rect);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ESliderDirection a_direction) {
    m_direction = a_direction;
    UpdateVisuals();
}

float Scrollbar::GetValue() const {
    if (m_nNumberOfSteps > 1)
        return std::round(m_fValue * static_cast<float>(m_nNumberOfSteps - 1)) /
               static_cast<float>(m_nNumberOfSteps - 1);
    return m_fValue;
}

void Scrollbar::Set(float a_value, bool a_notify) {
    const float before = GetValue();
    m_fValue = std::isnan(a_value) ? 0.0f : std::clamp(a_value, 0.0f, 1.0f);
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

int Scrollbar::Axis() const {
    return m_direction == ESliderDirection::LeftToRight || m_direction == ESliderDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return m_direction == ESliderDirection::RightToLeft || m_direction == ESliderDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.Get();
    if (!handle)
        return;
    const int axis = Axis();
    // The handle's start runs over the part of the bar that its own length leaves free.
    float start = GetValue() * (1.0f - m_fSize);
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
    RectTransform* handle = m_handleRect.Get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->GetParent()) : nullptr;
    if (!track)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, a_event.position,
                                                                                a_event.GetPressEventCamera());
    if (!local)
        return;
    const int axis = Axis();
    const Rect rect = track->GetRect();
    const float length = axis == 0 ? rect.width : rect.height;
    const float free = length * (1.0f - m_fSize);
    if (free <= 0.0f)
        return;
    // Where the handle's start would be, with the pointer holding the handle where it took it.
    const float point = axis == 0 ? local->x - m_offset.x - rect.x : local->y - m_offset.y - rect.y;
    const float along = (point - length * m_fSize * 0.5f) / free;
    SetValue(Reversed() ? 1.0f - along : along);
}

void Scrollbar::OnPointerDown(PointerEventData& a_event) {
    Selectable::OnPointerDown(a_event);
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // Pressed on the handle: keep the point of the handle that was taken under the pointer. Beside it: the
    // handle comes to the pointer.
    if (const std::optional<Vector2> grab = GrabOffset(m_handleRect.Get(), a_event)) {
        m_offset = *grab;
        return;
    }
    m_offset = {};
    UpdateDrag(a_event);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& a_event) {
    a_event.useDragThreshold = false;
}

void Scrollbar::OnDrag(PointerEventData& a_event) {
    if (IsActiveAndEnabled() && IsInteractable())
        UpdateDrag(a_event);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace korvane
