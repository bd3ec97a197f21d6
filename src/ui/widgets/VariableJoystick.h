#pragma once

#include "ui/widgets/Joystick.h"

namespace korvane {

/// A joystick whose behaviour is chosen at run time: `Fixed` stays in place and keeps its input after a
/// release, `Floating` jumps under the press, `Dynamic` also follows a finger that pulls beyond
/// `moveThreshold`. The background returns to `fixedPosition` at every release.
class VariableJoystick : public Joystick {
public:
    static constexpr const char* kTypeName = "VariableJoystick";
    static void Describe(Type<VariableJoystick>& a_type);

    float GetMoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float a_value);
    JoystickType GetJoystickType() const { return joystickType; }
    void SetMode(JoystickType a_joystickType);

    void Start() override;
    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vector2 fixedPosition;

protected:
    void HandleInput(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, const Camera* a_cam) override;
};

}  // namespace korvane
