#pragma once

#include <limits>

#include "engine/scene/Vector3.h"

namespace korvane {

/// Moves `a_current` toward `a_target` as a critically damped spring that would close most of the
/// gap in `a_smoothTime` seconds, never passing the target and never faster than `a_maxSpeed`.
/// `a_velocity` carries the spring's speed from call to call: keep one per moving value. A
/// `a_deltaTime` below 0 takes the current world's frame time.
float SmoothDamp(float a_current, float a_target, float& a_velocity, float a_smoothTime,
                 float a_maxSpeed = std::numeric_limits<float>::infinity(), float a_deltaTime = -1);

/// The same on each axis of a vector, with the speed limit on the vector's length.
Vector3 SmoothDamp(const Vector3& a_current, const Vector3& a_target, Vector3& a_velocity, float a_smoothTime,
                   float a_maxSpeed = std::numeric_limits<float>::infinity(), float a_deltaTime = -1);

}  // namespace korvane
