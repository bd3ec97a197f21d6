/*
 * Adds a switchable mode to the base Joystick. Each override does its own background move around
 * the base handling, and pointer events from a finger other than the one in charge are dropped
 * first. Start records the resting place that later releases and Fixed mode return to.
 */
#include "ui/widgets/VariableJoystick.h"

#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void VariableJoystick::Describe(Type<VariableJoystick>& a_type) {
    a_type.Base<Joystick>()
        .Field("moveThreshold", &VariableJoystick::moveThreshold)
        .Field("joystickType", &VariableJoystick::joystickType);
}

// The sign is dropped: -2 is stored as 2.
void VariableJoystick::SetMoveThreshold(float a_value) {
    moveThreshold = std::fabs(a_value);
}

void VariableJoystick::Start() {
    Joystick::Start();
    // Must come before SetMode, which in Fixed mode moves the background to fixedPosition; the
    // other way round, the placed position would be lost.
    if (RectTransform* back = background.Get())
        fixedPosition = back->GetAnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType a_joystickType) {
    joystickType = a_joystickType;
    if (RectTransform* back = background.Get(); back && joystickType == JoystickType::Fixed)
        back->SetAnchoredPosition(fixedPosition);
}

void VariableJoystick::OnPointerDown(PointerEventData& a_event) {
    if (IsOtherPointer(a_event))
        return;
    // Moved before the base handles the press, so that it finds the background already under the
    // finger.
    if (joystickType != JoystickType::Fixed)
        MoveBackgroundUnder(a_event.position);
    Joystick::OnPointerDown(a_event);
}

void VariableJoystick::OnPointerUp(PointerEventData& a_event) {
    if (IsOtherPointer(a_event))
        return;
    // A fixed stick keeps its input and handle: the mover goes on until the stick is reset.
    if (joystickType != JoystickType::Fixed)
        Joystick::OnPointerUp(a_event);
    else
        ReleasePointer(a_event);
    if (RectTransform* back = background.Get())
        back->SetAnchoredPosition(fixedPosition);
}

void VariableJoystick::HandleInput(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, const Camera* a_cam) {
    if (joystickType == JoystickType::Dynamic)
        FollowFinger(a_magnitude, a_normalised, a_radius, moveThreshold);
    Joystick::HandleInput(a_magnitude, a_normalised, a_radius, a_cam);
}

}  // namespace korvane
