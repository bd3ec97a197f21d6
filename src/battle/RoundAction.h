#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// Walks a menu model round an ellipse about `_center_pos`, facing along its way, while enabled.
class RoundAction final : public Component {
public:
    static constexpr const char* kTypeName = "RoundAction";
    static void Describe(Type<RoundAction>& a_type);

    /// Puts the model at the ellipse's start, the centre plus (`Ellipse_a`, 0, 0); the angle walked
    /// so far is kept.
    void Reset();
    /// a · cos and b · sin of the angle times 57.29578, taken as radians: the walk's speed was tuned
    /// with this factor, so it stays.
    static float Ellipse_X(float a_a, float a_angle);
    static float Ellipse_Y(float a_b, float a_angle);

    float Ellipse_a = 1.5f;
    float Ellipse_b = 1.0f;
    float _angle_speed = -0.03f;
    float temp_angle = 0;
    Vector3 _pos_new;
    Vector3 _center_pos{0, 0, 1.5f};
    bool _round_its_center = false;

protected:
    void Update() override;
};

}  // namespace korvane
