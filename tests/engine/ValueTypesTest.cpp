/*
 * Checks the rotation, matrix and vector maths against answers that can be worked out by hand, and
 * against itself by round trips. The fixed cases pin the conventions: angles in degrees, turn
 * directions and the order of the three Euler axes. The random cases then check that angles read
 * back describe the same rotation. Results are compared with a tolerance, because float
 * trigonometry seldom lands on the exact value.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"

namespace korvane {
namespace {

// The tolerance is absolute and applies to each component, so callers comparing angles in degrees
// pass a wider one than for unit vectors.
void ExpectNear(const Vector3& a_actual, const Vector3& a_expected, float a_tolerance = 1e-4f) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

TEST(Quaternion, TurnsDirectionsTheLeftHandedWay) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Rows with one angle fix the sign of a turn, rows with two fix the order. With {90, 90, 0}
    // taken y first, up would stay up and then pitch to forward instead of ending at right.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},   // yaw right
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},    // pitch down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},        // roll
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},       // x before y: up -> forward -> right
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},       // z before y: right -> up, y keeps up
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // z before x: right -> up -> forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
        ExpectNear(Matrix4x4::Rotate(Quaternion::Euler(c.euler)).MultiplyVector(c.input), c.expected);
    }
}

TEST(Quaternion, ReadsEulerAnglesBackInZeroTo360ForTheSameRotation) {
    ExpectNear(Quaternion::Euler(-90, 0, 0).GetEulerAngles(), {270, 0, 0}, 1e-3f);
    ExpectNear(Quaternion::Euler(10, -20, 30).GetEulerAngles(), {10, 340, 30}, 1e-3f);
    ExpectNear(Quaternion::Identity().GetEulerAngles(), {0, 0, 0});

    // The fixed seed repeats the same angles from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-720, 720);
    const Vector3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0.3f, -0.5f, 0.8f}};
    for (int i = 0; i < 200; ++i) {
        // Include the straight-up and straight-down poses, where y and z share an axis.
        const Vector3 euler{i % 10 == 0 ? 90.f : (i % 10 == 1 ? -90.f : angle(random)), angle(random), angle(random)};
        const Vector3 back = Quaternion::Euler(euler).GetEulerAngles();
        // The range is half open: a tiny negative angle plus 360 can round to 360 in float, and
        // must still come out below it.
        for (float component : {back.x, back.y, back.z}) {
            EXPECT_GE(component, 0);
            EXPECT_LT(component, 360);
        }
        // Different angle triples can give one rotation, so the effect on probe vectors is
        // compared, not the angles.
        for (const Vector3& probe : probes)
            ExpectNear(Quaternion::Euler(back) * probe, Quaternion::Euler(euler) * probe, 2e-3f);
    }
}

TEST(Quaternion, LookRotationAndFromToPointForwardWhereAsked) {
    // {0, 0, -1} is opposite to forward and {0, -1, 0} is parallel to the up axis; in both a cross
    // product vanishes, leaving the turn axis undetermined.
    const Vector3 targets[] = {{1, 0, 0}, {0, 0, -1}, {0.2f, 0.9f, -0.3f}, {0, -1, 0}};
    for (const Vector3& target : targets) {
        ExpectNear(Quaternion::LookRotation(target) * Vector3::Forward(), target.Normalized());
        ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), target) * Vector3::Forward(), target.Normalized());
    }
    // Up stays as close to up as the forward allows.
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::Up(), Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    ExpectNear(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f) * Vector3::Forward(),
               Vector3{1, 0, 1}.Normalized());
}

TEST(Matrix4x4, InverseUndoesTrsAndPerspectiveMapsTheDepthRange) {
    // The three scales differ, so an inverse that mixed up axes or merely transposed the rotation
    // would miss the point.
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 40, 50), {2, 3, 4});
    const Vector3 point{0.5f, -1, 2};
    ExpectNear(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(point)), point);
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    // The near distance 0.3 maps to -1 and the far distance 100 to 1, with visible points at
    // positive z.
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 0.3f}).z, -1, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 100}).z, 1, 1e-4f);
}

TEST(Vector3, HelpersGiveKnownAnswers) {
    ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5);
    // A factor of 1.5 is clamped to 1, so the result stops at the end point.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-3f);
    // A zero vector has no direction; it stays zero instead of becoming NaN.
    ExpectNear(Vector3{}.Normalized(), {});
    EXPECT_NEAR(Vector2::Rotate({1, 0}, 90).y, 1, 1e-5f);
}

}  // namespace
}  // namespace korvane
