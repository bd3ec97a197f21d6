/*
 * Steps a value toward its target with the closed solution of a critically damped spring, so the
 * result stays stable for long frames. Both overloads follow the same path: pick the step time,
 * limit the distance considered, advance velocity and position, then stop at the target if the
 * step went past it. The caller's velocity is the state that links one call to the next.
 */
#include "engine/animation/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace korvane {

namespace {

float FrameTime(float a_deltaTime) {
    if (a_deltaTime >= 0)
        return a_deltaTime;
    const World* world = World::TryCurrent();
    return world ? world->GetTime().GetDeltaTime() : 0.f;
}

// The spring's decay over a step, exp(-omega * dt), by a polynomial that stays close to it for
// every step length and costs no exponential.
float Decay(float a_x) {
    // At 0 this is exactly 1, and it sinks toward 0 without turning negative as the step grows.
    // For 1 it gives 0.3683, where the exponential gives 0.3679.
    return 1 / (1 + a_x + 0.48f * a_x * a_x + 0.235f * a_x * a_x * a_x);
}

}  // namespace

float SmoothDamp(float a_current, float a_target, float& a_velocity, float a_smoothTime, float a_maxSpeed,
                 float a_deltaTime) {
    const float dt = FrameTime(a_deltaTime);
    // With no time passed, or no world to ask, the velocity is left as it was too.
    if (dt <= 0)
        return a_current;
    const float smoothTime = std::max(0.0001f, a_smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega * dt);
    const float maxChange = a_maxSpeed * smoothTime;
    // A spring that trails by a constant distance settles at distance / smoothTime, so limiting
    // the distance to maxSpeed * smoothTime limits the speed. `a_maxSpeed` must not be negative,
    // or the bounds of the clamp would be reversed.
    const float change = std::clamp(a_current - a_target, -maxChange, maxChange);
    const float target = a_current - change;
    // Uses the old velocity, so it must come before the update below.
    const float temp = (a_velocity + omega * change) * dt;
    a_velocity = (a_velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A large step must not carry the value past the real target.
    if ((a_target - a_current > 0) == (output > a_target)) {
        output = a_target;
        a_velocity = 0;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& a_current, const Vector3& a_target, Vector3& a_velocity, float a_smoothTime,
                   float a_maxSpeed, float a_deltaTime) {
    const float dt = FrameTime(a_deltaTime);
    if (dt <= 0)
        return a_current;
    const float smoothTime = std::max(0.0001f, a_smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega * dt);
    Vector3 change = a_current - a_target;
    const float maxChange = a_maxSpeed * smoothTime;
    const float length = std::sqrt(change.x * change.x + change.y * change.y + change.z * change.z);
    // Shortening the whole vector keeps its direction; limiting the axes one by one would bend the
    // path.
    if (length > maxChange)
        change = change * (maxChange / length);
    const Vector3 target = a_current - change;
    const Vector3 temp = (a_velocity + change * omega) * dt;
    a_velocity = (a_velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    const Vector3 toTarget = a_target - a_current;
    const Vector3 beyond = output - a_target;
    // A positive dot product means the output lies beyond the target along the line of approach.
    if (toTarget.x * beyond.x + toTarget.y * beyond.y + toTarget.z * beyond.z > 0) {
        output = a_target;
        a_velocity = Vector3();
    }
    return output;
}

}  // namespace korvane
