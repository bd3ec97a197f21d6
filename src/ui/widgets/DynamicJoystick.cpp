/*
 * Moves the joystick's background under the press and lets it trail a finger that pulls past the
 * threshold, leaving the rest of the input to Joystick.
 */
#include "ui/widgets/DynamicJoystick.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void DynamicJoystick::Describe(Type<DynamicJoystick>& a_type) {
    a_type.Base<Joystick>().Field("moveThreshold", &DynamicJoystick::moveThreshold);
}

void DynamicJoystick::SetMoveThreshold(float a_value) {
    moveThreshold = std::fabs(a_value);
}

void DynamicJoystick::Start() {
    // The field is also described by name and is public, so it can be written without the setter;
    // its sign is folded here, -2 becoming 2.
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
    if (RectTransform* back = background.Get())
        back->GetGameObject()->SetActive(true);
}

void DynamicJoystick::OnPointerDown(PointerEventData& a_event) {
    if (IsOtherPointer(a_event))
        return;
    // The background moves first, so the base class handles the press with it already in place.
    MoveBackgroundUnder(a_event.position);
    Joystick::OnPointerDown(a_event);
}

void DynamicJoystick::HandleInput(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, const Camera* a_cam) {
    FollowFinger(a_magnitude, a_normalised, a_radius, moveThreshold);
    Joystick::HandleInput(a_magnitude, a_normalised, a_radius, a_cam);
}

}  // namespace korvane
