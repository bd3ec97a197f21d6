/*
 * Moves the battle camera's rig after a target or by a screen drag, keeping it inside a range that
 * depends on the screen's shape. `Start` records the rig's height and the screen factor;
 * `SetRange` uses that factor, so it narrows nothing while the factor still has its default of 1.
 * The range describes where the target may be, not the rig: on z the rig's own limits are the
 * range shifted by `distanceToTarget`.
 */
#include "battle/CameraController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/Logger.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace korvane {
namespace {

// As the engine clamps: the lower bound first, so an empty range gives its lower end.
float Clamp(float a_value, float a_min, float a_max) {
    if (a_value < a_min)
        return a_min;
    if (a_value > a_max)
        return a_max;
    return a_value;
}

}  // namespace

void CameraController::Describe(Type<CameraController>& a_type) {
    a_type.Field("actor", &CameraController::actor)
        .Field("target", &CameraController::target)
        .Field("smoothTime", &CameraController::smoothTime)
        .Field("distanceToTarget", &CameraController::distanceToTarget)
        .Field("minRange", &CameraController::minRange)
        .Field("maxRange", &CameraController::maxRange);
}

float CameraController::ScreenFactor(float a_width, float a_height) {
    // A height of zero gives ratio 0, which the lower bound of 1.775 turns into factor 1, as 2.988
    // - 1.12 · 1.775 = 1. A 2:1 screen gives 2.988 - 2.24 = 0.748.
    const float ratio = a_height > 0 ? a_width / a_height : 0.0f;
    return 2.988f - 1.12f * std::max(1.775f, ratio);
}

void CameraController::Start() {
    _startYPos = GetTransform()->GetLocalPosition().y;
    const glm::ivec2 screen = Camera::GetScreenSize();
    _pro = ScreenFactor(static_cast<float>(screen.x), static_cast<float>(screen.y));
}

void CameraController::SetRange(const Vector2& a_min, const Vector2& a_max, int a_width) {
    // With factor 0.748 and width 20 the offset is 0.252 · 20 / 10 = 0.504, taken off each end of
    // x; factor 1 gives 0.
    const float offset = std::fabs((1 - _pro) * static_cast<float>(a_width) / 10);
    minRange = {a_min.x + offset, a_min.y};
    maxRange = {a_max.x - offset, a_max.y};
    const auto text = [](const Vector2& a_range) { return Format("({0}, {1})", a_range.x, a_range.y); };
    Logger::LogEx("common", "相机范围:{0} {1} {2}", text(minRange), text(maxRange), offset);
}

float CameraController::ClampedX(float a_x) const {
    return Clamp(a_x, minRange.x, maxRange.x);
}

float CameraController::ClampedZ(float a_z) const {
    // Clamped first, shifted after: with a z range of 0 to 20 and distance -10, a target at 25
    // puts the rig at 10.
    return Clamp(a_z, minRange.y, maxRange.y) + distanceToTarget;
}

void CameraController::UpdateGraph() {
    const Transform* followed = target.Get();
    if (!followed)
        return;
    Transform* rig = GetTransform();
    const Vector3 aim = followed->GetLocalPosition();
    const Vector3 at = rig->GetLocalPosition();
    // `SmoothDamp` carries its speed from call to call, so each axis needs a velocity of its own.
    const float z = SmoothDamp(at.z, ClampedZ(aim.z), _currentVelocity, smoothTime);
    const float x = SmoothDamp(at.x, ClampedX(aim.x), _currentVelocityX, smoothTime);
    rig->SetLocalPosition({x, _startYPos, z});
}

void CameraController::UpdateGraphImmeditery() {
    const Transform* followed = target.Get();
    if (!followed)
        return;
    const Vector3 aim = followed->GetLocalPosition();
    GetTransform()->SetLocalPosition({ClampedX(aim.x), _startYPos, ClampedZ(aim.z)});
}

void CameraController::Drag(float a_x, float a_y) {
    Transform* rig = GetTransform();
    // The move is made in world space, while the range is checked below on the local position. A
    // drag of 80 pixels moves the rig by -1.
    rig->SetPosition(rig->GetPosition() + Vector3{a_x / -80, 0, a_y / -80});
    Vector3 local = rig->GetLocalPosition();
    const float x = ClampedX(local.x);
    // This z is already the rig's own, so the bounds are shifted here instead of calling
    // `ClampedZ`, which would add the distance a second time.
    const float z = Clamp(local.z, minRange.y + distanceToTarget, maxRange.y + distanceToTarget);
    if (x != local.x || z != local.z) {
        local.x = x;
        local.z = z;
        rig->SetLocalPosition(local);
    }
}

}  // namespace korvane
