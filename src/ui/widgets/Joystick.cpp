/*
 * Turns pointer events into a two-axis input measured in radii of the background. Start caches the
 * canvas and camera that OnDrag depends on. A press claims the pointer and is then handled as a
 * drag, which computes the input, drops unused axes, applies the dead zone and moves the handle;
 * the release zeroes both. Snapping is applied only when an axis is read, so the stored input and
 * the handle stay smooth.
 */
#include "ui/widgets/Joystick.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane {
namespace {

Vector2 Scale(Vector2 a_a, Vector2 a_b) {
    return {a_a.x * a_b.x, a_a.y * a_b.y};
}

// Zero gives -1, so SnapFloat has to return zero values before calling this.
float Sign(float a_value) {
    return a_value > 0 ? 1.0f : -1.0f;
}

}  // namespace

void Joystick::Describe(Type<Joystick>& a_type) {
    a_type.Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

float Joystick::GetHorizontal() const {
    return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}

float Joystick::GetVertical() const {
    return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float a_value) {
    handleRange = std::fabs(a_value);
}

void Joystick::SetDeadZone(float a_value) {
    deadZone = std::fabs(a_value);
}

void Joystick::Start() {
    // The fields are public and described to the type system, so they can hold negative values
    // that bypassed the setters; a negative range would move the handle away from the finger.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<RectTransform>();
    canvas = GetGameObject()->GetComponentInParent<Canvas>();
    // Stays null unless the canvas renders in ScreenSpaceCamera mode; the coordinate conversions
    // receive it as it is.
    cam = nullptr;
    if (Canvas* found = canvas.Get(); !found)
        EngineLog::Error("The Joystick is not placed inside a canvas");
    else if (found->GetEffectiveRenderMode() == ERenderMode::ScreenSpaceCamera)
        cam = found->GetRootCanvas()->GetWorldCamera();
    if (RectTransform* back = background.Get())
        back->SetPivot({0.5f, 0.5f});
    // With anchors and pivot in the middle, the anchored position is an offset from the
    // background's centre, which OnDrag relies on when it writes the scaled input there.
    if (RectTransform* knob = handle.Get()) {
        knob->SetAnchorMin({0.5f, 0.5f});
        knob->SetAnchorMax({0.5f, 0.5f});
        knob->SetPivot({0.5f, 0.5f});
        knob->SetAnchoredPosition({0, 0});
    }
}

// A free stick accepts any pointer; a held one accepts only the pointer already holding it.
bool Joystick::ClaimPointer(const PointerEventData& a_event) {
    if (IsOtherPointer(a_event))
        return false;
    m_held = true;
    m_pointerId = a_event.pointerId;
    return true;
}

bool Joystick::ReleasePointer(const PointerEventData& a_event) {
    if (IsOtherPointer(a_event))
        return false;
    m_held = false;
    return true;
}

void Joystick::OnPointerDown(PointerEventData& a_event) {
    if (ClaimPointer(a_event))
        OnDrag(a_event);
}

void Joystick::OnDrag(PointerEventData& a_event) {
    RectTransform* back = background.Get();
    Canvas* found = canvas.Get();
    if (!back || !found || IsOtherPointer(a_event))
        return;
    const Vector2 position = RectTransformUtility::WorldToScreenPoint(cam.Get(), back->GetPosition());
    // The radius is in canvas units and the pointer offset in pixels, hence the scale factor. With
    // a 200 wide background and scale 2, the radius is 100 units or 200 pixels, so a finger 100
    // pixels to the right gives x = 0.5 and, at handleRange 1, puts the handle at 50.
    const Vector2 radius = back->GetSizeDelta() / 2;
    const float scale = found->GetRootCanvas()->GetScaleFactor();
    // A background of no size gives no direction rather than an infinite one.
    if (radius.x * scale == 0 || radius.y * scale == 0) {
        input = {};
    } else {
        const Vector2 offset = a_event.position - position;
        input = {offset.x / (radius.x * scale), offset.y / (radius.y * scale)};
    }
    // Must run before the magnitude is taken, or the dropped axis would count towards the dead
    // zone and the clamp. With Horizontal, {0.6, 0.9} becomes {0.6, 0} with magnitude 0.6, not
    // about 1.08.
    FormatInput();
    HandleInput(input.Magnitude(), input.Normalized(), radius, cam.Get());
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition(Scale(input, radius) * handleRange);
}

// A magnitude equal to the dead zone still counts as inside it. Beyond it the input is not
// rescaled: with a dead zone of 0.2, 0.3 stays 0.3. Above 1 only the direction is kept, so {3, 4}
// becomes {0.6, 0.8}.
void Joystick::HandleInput(float a_magnitude, Vector2 a_normalised, Vector2, const Camera*) {
    if (a_magnitude > deadZone) {
        if (a_magnitude > 1)
            input = a_normalised;
    } else {
        input = {};
    }
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input = {input.x, 0};
    else if (axisOptions == AxisOptions::Vertical)
        input = {0, input.y};
}

float Joystick::SnapFloat(float a_value, AxisOptions a_snapAxis) const {
    if (a_value == 0)
        return a_value;
    if (axisOptions != AxisOptions::Both)
        return Sign(a_value);
    // The angle is measured from straight up, whichever side the input leans to. {0.3, 0.9} lies
    // about 18 degrees off, so horizontal snaps to 0 and vertical to 1; at 45 degrees both axes
    // stay non-zero.
    const float angle = Vector2::Angle(input, Vector2::Up());
    if (a_snapAxis == AxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0.0f : Sign(a_value);
    if (a_snapAxis == AxisOptions::Vertical)
        return angle > 67.5f && angle < 112.5f ? 0.0f : Sign(a_value);
    return a_value;
}

void Joystick::OnPointerUp(PointerEventData& a_event) {
    // Another finger lifting must not recentre a stick that is still held.
    if (ReleasePointer(a_event))
        ResetHandle();
}

void Joystick::ResetHandle() {
    input = {};
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition({0, 0});
}

void Joystick::MoveBackgroundUnder(Vector2 a_screenPosition) {
    if (RectTransform* back = background.Get())
        back->SetAnchoredPosition(ScreenPointToAnchoredPosition(a_screenPosition));
}

// The magnitude is in radii, so the excess is scaled back to canvas units. With threshold 1,
// magnitude 1.5, direction {1, 0} and radius 100, the background moves 50 to the right.
void Joystick::FollowFinger(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, float a_threshold) {
    if (RectTransform* back = background.Get(); back && a_magnitude > a_threshold)
        back->SetAnchoredPosition(back->GetAnchoredPosition() +
                                  Scale(a_normalised * (a_magnitude - a_threshold), a_radius));
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 a_screenPosition) const {
    RectTransform* own = baseRect.Get();
    RectTransform* back = background.Get();
    if (!own || !back)
        return {};
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, a_screenPosition, cam.Get());
    if (!local)
        return {};
    const Vector2 size = own->GetSizeDelta();
    // The local point is relative to this rect's pivot; adding pivot times size counts it from the
    // lower left corner, and subtracting anchor times size makes it relative to the background's
    // anchor. For size {400, 200}, a centred pivot and anchor {0, 0}, local {0, 0} gives {200,
    // 100}.
    return *local - Scale(back->GetAnchorMax(), size) + Scale(own->GetPivot(), size);
}

}  // namespace korvane
