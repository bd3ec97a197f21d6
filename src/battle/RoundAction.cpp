/*
 * Moves an object round an ellipse in the x-z plane of its parent: each update advances one
 * running angle, turns it into an offset from the centre, and takes both position and heading from
 * that offset.
 */
#include "battle/RoundAction.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

void RoundAction::Describe(Type<RoundAction>& a_type) {
    a_type.Field("Ellipse_a", &RoundAction::Ellipse_a)
        .Field("Ellipse_b", &RoundAction::Ellipse_b)
        .Field("_angle_speed", &RoundAction::_angle_speed)
        .Field("temp_angle", &RoundAction::temp_angle)
        .Field("_pos_new", &RoundAction::_pos_new)
        .Field("_center_pos", &RoundAction::_center_pos)
        .Field("_round_its_center", &RoundAction::_round_its_center);
}

float RoundAction::Ellipse_X(float a_a, float a_angle) {
    return a_a * std::cos(a_angle * 57.29578f);
}

float RoundAction::Ellipse_Y(float a_b, float a_angle) {
    return a_b * std::sin(a_angle * 57.29578f);
}

void RoundAction::Reset() {
    // With the default fields this is (1.5, 0, 1.5): the offset (1.5, 0, 0) plus the centre (0, 0,
    // 1.5).
    _pos_new = _center_pos + Vector3{Ellipse_X(Ellipse_a, 0), 0, Ellipse_Y(Ellipse_b, 0)};
    GetTransform()->SetLocalPosition(_pos_new);
}

void RoundAction::Update() {
    temp_angle += _angle_speed * World::Current().GetTime().GetDeltaTime();
    const Vector3 offset{Ellipse_X(Ellipse_a, temp_angle), 0, Ellipse_Y(Ellipse_b, temp_angle)};
    _pos_new = _center_pos + offset;
    Transform* transform = GetTransform();
    transform->SetLocalPosition(_pos_new);
    // The look rotation points outwards along the offset; the quarter turn of yaw added below
    // makes the model face along its path.
    transform->SetLocalRotation(Quaternion::LookRotation(offset));
    Vector3 euler = transform->GetLocalEulerAngles();
    euler.y += 90;
    transform->SetLocalEulerAngles(euler);
}

}  // namespace korvane
