#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace korvane {

/// Which way a slider or scroll bar grows.
enum class ESliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scroll bar share: a handle inside a track along one axis. A pointer pressed beside
/// the handle brings it there; one pressed on it drags it by the point where it took it, so that the handle
/// does not jump under the pointer.
class HandleTrack : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    RectTransform* GetHandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* a_rect);
    ESliderDirection GetDirection() const { return m_direction; }
    void SetDirection(ESliderDirection a_direction);

    void OnPointerDown(PointerEventData& a_event) override;
    void OnInitializePotentialDrag(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;

protected:
    /// Where the pointer is along the track, from its start and less the point where the handle was taken,
    /// and the track's length.
    struct TrackPoint {
        float along = 0.0f;
        float length = 0.0f;
    };

    /// 0 for a horizontal track, 1 for a vertical one.
    int Axis() const;
    /// Whether the value grows toward the left or the bottom.
    bool Reversed() const;
    /// Nothing when the moving rectangle has no parent to be the track, or the pointer misses its plane.
    std::optional<TrackPoint> PointerOnTrack(const PointerEventData& a_event) const;

    /// The rectangle that travels inside the track; its parent is the track.
    virtual RectTransform* GetMovingRect() const { return m_handleRect.Get(); }
    virtual void UpdateVisuals() = 0;
    virtual void UpdateDrag(const PointerEventData& a_event) = 0;

    Handle<RectTransform> m_handleRect;
    ESliderDirection m_direction = ESliderDirection::LeftToRight;

private:
    Vector2 m_offset;
};

}  // namespace korvane
