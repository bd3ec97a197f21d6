#pragma once

#include "ui/widgets/Joystick.h"

namespace korvane {

/// A joystick that appears under the press and is dragged along by a finger pulling beyond
/// `moveThreshold`.
class DynamicJoystick : public Joystick {
public:
    static constexpr const char* kTypeName = "DynamicJoystick";
    static void Describe(Type<DynamicJoystick>& a_type);

    float GetMoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float a_value);

    void Start() override;
    void OnPointerDown(PointerEventData& a_event) override;

    float moveThreshold = 1;

protected:
    void HandleInput(float a_magnitude, Vector2 a_normalised, Vector2 a_radius, const Camera* a_cam) override;
};

}  // namespace korvane
