/*
 * Checks SmoothDamp against a finely integrated spring, then checks its speed limit on vectors.
 * The velocity is passed by reference and carried from frame to frame, so each run needs its own,
 * starting at zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/SmoothDamp.h"

namespace korvane {
namespace {

// The critically damped spring that smooth-damp stands for, integrated in small steps.
float Spring(float a_position, float a_target, float& a_velocity, float a_smoothTime, float a_dt) {
    // A smooth time of 0.5 gives omega 4. Damping of twice omega is the critical amount, which
    // settles without swinging past the target.
    const float omega = 2 / a_smoothTime;
    const int steps = 10000;
    const float h = a_dt / steps;
    for (int i = 0; i < steps; ++i) {
        const float acceleration = -omega * omega * (a_position - a_target) - 2 * omega * a_velocity;
        // Velocity is updated before position, which keeps the stepping stable.
        a_velocity += acceleration * h;
        a_position += a_velocity * h;
    }
    return a_position;
}

TEST(SmoothDamp, FollowsTheDampedSpringAndNeverPassesTheTarget) {
    for (const float dt : {1.f / 60, 0.1f, 0.3f}) {
        float value = 0;
        float velocity = 0;
        float springValue = 0;
        float springVelocity = 0;
        for (int frame = 0; frame < 20; ++frame) {
            value = SmoothDamp(value, 10, velocity, 0.5f, std::numeric_limits<float>::infinity(), dt);
            springValue = Spring(springValue, 10, springVelocity, 0.5f, dt);
            EXPECT_NEAR(value, springValue, 0.1f) << "dt " << dt << " frame " << frame;
            EXPECT_LE(value, 10.f);
        }
    }
    // A 5 s step with a 0.01 s smooth time must land exactly on 10, not merely near it.
    float velocity = 0;
    EXPECT_EQ(SmoothDamp(9.99f, 10, velocity, 0.01f, std::numeric_limits<float>::infinity(), 5), 10.f);
}

TEST(SmoothDamp, SpeedLimitHoldsOnTheVectorLength) {
    Vector3 velocity;
    Vector3 position;
    for (int frame = 0; frame < 30; ++frame) {
        // A speed limit of 5 over 0.1 s allows a step of 0.5 in length.
        const Vector3 next = SmoothDamp(position, {300, 400, 0}, velocity, 0.2f, 5, 0.1f);
        const Vector3 step = next - position;
        EXPECT_LE(std::sqrt(step.x * step.x + step.y * step.y), 0.5f + 1e-4f) << "frame " << frame;
        // The target lies in the ratio 3 to 4. Limiting each axis by itself would bend the path
        // and break this equality.
        EXPECT_NEAR(step.x * 4, step.y * 3, 1e-3f);
        position = next;
    }
}

}  // namespace
}  // namespace korvane
