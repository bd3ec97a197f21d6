#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

/// An on-screen stick that turns a finger's drag over its background circle into a two-axis input in
/// -1 .. 1, the handle following the finger. Each joystick follows the one pointer that presses it, so
/// several sticks work under several fingers at once.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "Joystick";
    static void Describe(Type<Joystick>& a_type);

    float GetHorizontal() const;
    float GetVertical() const;
    Vector2 GetDirection() const { return {GetHorizontal(), GetVertical()}; }
    float GetHandleRange() const { return handleRange; }
    void SetHandleRange(float a_value);
    float GetDeadZone() const { return deadZone; }
    void SetDeadZone(float a_value);
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions a_options) { axisOptions = a_options; }
    bool GetSnapX() const { return snapX; }
    void SetSnapX(bool a_snap) { snapX = a_snap; }
    bool GetSnapY() const { return snapY; }
    void SetSnapY(bool a_snap) { snapY = a_snap; }

    void OnDrag(PointerEventData& a_event) override;
    void Start() override;
    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;
    /// Input and handle back to the centre.
    virtual void ResetHandle();

    /// -1, 0 or 1 for `a_value` on the axis `a_snapAxis`; with both axes kept, a direction within 22.5
    /// degrees of the other axis snaps to 0.
    float SnapFloat(float a_value, AxisOptions a_snapAxis) const;
    /// Drops the axis that `axisOptions` does not keep.
    void FormatInput();
    /// The background's anchored position that puts its centre under the screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 a_screenPosition) const;

    RectTransform* GetBackground() const { return background.Get(); }
    RectTransform* GetHandle() const { return handle.Get(); }
    Vector2 GetInput() const { return input; }

    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Handle<RectTransform> background;
    Handle<RectTransform> handle;

protected:
    virtual void HandleInput(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, const Camera* a_cam);

    Handle<RectTransform> baseRect;
    Handle<Canvas> canvas;
    Handle<Camera> cam;
    Vector2 input;

    /// Puts the background's centre under the screen point.
    void MoveBackgroundUnder(Vector2 a_screenPosition);
    /// Drags the background after a finger that pulls the input beyond `a_threshold`.
    void FollowFinger(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, float a_threshold);
    /// Whether the event comes from another finger than the one holding the stick.
    bool IsOtherPointer(const PointerEventData& a_event) const { return m_held && a_event.pointerId != m_pointerId; }
    /// Takes the press's pointer as the stick's own; false when another finger holds it.
    bool ClaimPointer(const PointerEventData& a_event);
    /// False when the release is another finger's; the stick is free again otherwise.
    bool ReleasePointer(const PointerEventData& a_event);

private:
    // The pointer that pressed the stick; others are ignored until it lifts.
    int m_pointerId = 0;
    bool m_held = false;
};

}  // namespace korvane
