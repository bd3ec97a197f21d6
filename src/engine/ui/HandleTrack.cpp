/*
 * Turns presses and drags on a handle or its track into positions that a derived class applies.
 * OnPointerDown decides how the handle was taken and stores that in m_offset; PointerOnTrack
 * subtracts the same offset whenever UpdateDrag asks for a position. A change of handle or
 * direction goes straight to UpdateVisuals.
 */
#include "engine/ui/HandleTrack.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane {

void HandleTrack::SetHandleRect(RectTransform* a_rect) {
    m_handleRect = Handle<RectTransform>(a_rect);
    UpdateVisuals();
}

void HandleTrack::SetDirection(ESliderDirection a_direction) {
    m_direction = a_direction;
    UpdateVisuals();
}

int HandleTrack::Axis() const {
    return m_direction == ESliderDirection::LeftToRight || m_direction == ESliderDirection::RightToLeft ? 0 : 1;
}

bool HandleTrack::Reversed() const {
    return m_direction == ESliderDirection::RightToLeft || m_direction == ESliderDirection::TopToBottom;
}

// Measured from the track's low edge whatever the direction, and not clamped. With a local x of
// -20, an offset of 5 and a track from -100 to 100, along is 75 and length 200; a pointer beyond
// the ends gives a negative value or one above the length.
std::optional<HandleTrack::TrackPoint> HandleTrack::PointerOnTrack(const PointerEventData& a_event) const {
    RectTransform* moving = GetMovingRect();
    // A parent that is a plain transform fails the cast and counts as no track.
    auto* track = moving ? dynamic_cast<RectTransform*>(moving->GetParent()) : nullptr;
    if (!track)
        return std::nullopt;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *track, a_event.position, a_event.GetPressEventCamera());
    if (!local)
        return std::nullopt;
    const Rect rect = track->GetRect();
    if (Axis() == 0)
        return TrackPoint{local->x - m_offset.x - rect.x, rect.width};
    return TrackPoint{local->y - m_offset.y - rect.y, rect.height};
}

void HandleTrack::OnPointerDown(PointerEventData& a_event) {
    Selectable::OnPointerDown(a_event);
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // A press that takes the handle only records the offset; the value stays put until a drag
    // arrives.
    if (const std::optional<Vector2> grab = GrabOffset(m_handleRect.Get(), a_event)) {
        m_offset = *grab;
        return;
    }
    // Must be cleared before UpdateDrag, or the offset of an earlier grab would shift the jump to
    // the pointer.
    m_offset = {};
    UpdateDrag(a_event);
}

void HandleTrack::OnInitializePotentialDrag(PointerEventData& a_event) {
    // The handle follows the pointer from its first movement.
    a_event.useDragThreshold = false;
}

void HandleTrack::OnDrag(PointerEventData& a_event) {
    // Checked again on each drag event, since the control can be disabled while the pointer is
    // still held.
    if (IsActiveAndEnabled() && IsInteractable())
        UpdateDrag(a_event);
}

}  // namespace korvane
