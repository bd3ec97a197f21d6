/*
 * Pins the fixed-point maths of quaternions, 3 × 3 matrices and rectangles to raw values in
 * thousandths. LFloat and the vector constructors take whole units, while Raw, Q and vectors that
 * start with true take raw ones. Many expected values carry the rounding of the calculation, such
 * as 706 and 708 where exact maths gives 707 twice, so a change in the order of operations can
 * break them. Tolerances appear where several rounded steps follow one another.
 */
#include <gtest/gtest.h>

#include "math/LMathExtension.h"
#include "math/LQuaternion.h"
#include "math/LRect.h"

using namespace korvane::QMath;

namespace {
LFloat Raw(int32_t a_raw) {
    return LFloat::FromRaw(a_raw);
}
LQuaternion Q(int32_t x, int32_t y, int32_t z, int32_t w) {
    return {x, y, z, w};
}
}  // namespace

TEST(LQuaternion, IdentityLeavesRotationsAndPointsAlone) {
    // The squares add up to 999329 of 1000000, so the length is almost one, and the inverse below
    // is simply the vector part negated.
    const LQuaternion q = Q(100, 200, 300, 927);
    EXPECT_EQ(q * LQuaternion::identity, q);
    EXPECT_EQ(LQuaternion::QuaternionToMatrix(LQuaternion::identity), LMatrix33::identity);
    EXPECT_EQ(LMatrix33::identity * LVector3(true, 12, -34, 56), LVector3(true, 12, -34, 56));
    EXPECT_EQ(LQuaternion::identity * LVector3(1, 2, 3), LVector3(1, 2, 3));
    EXPECT_EQ(LQuaternion::Inverse(q), Q(-100, -200, -300, 927));
}

TEST(LQuaternion, EulerAndAngleAxisFollowTheBattlesRounding) {
    EXPECT_EQ(LQuaternion::Euler(LFloat(0), LFloat(90), LFloat(0)), Q(0, 706, 0, 708));
    EXPECT_EQ(LQuaternion::Euler(LFloat(90), LFloat(0), LFloat(0)), Q(706, 0, 0, 708));
    // These are the sine and cosine of about 43.7 degrees, not 45. AngleAxis and Euler round the
    // same angle differently, so one cannot replace the other without changing results.
    EXPECT_EQ(LQuaternion::AngleAxis(LFloat(90), LVector3::up), Q(0, 691, 0, 722));
    // Half a turn about y sends +x to −x and +z to −z.
    const LQuaternion turn = LQuaternion::Euler(LFloat(0), LFloat(180), LFloat(0));
    EXPECT_EQ(turn * LVector3(1, 0, 0), LVector3(true, -1000, 0, 0));
    // Yaw 3.142 radians times 57.288 degrees a radian.
    EXPECT_EQ(turn.GetEulerAngles(), LVector3(true, 0, 179998, 0));
}

TEST(LQuaternion, MatrixToEulerWrapsAtThePole) {
    LMatrix33 pole = LMatrix33::identity;
    pole.m12 = 1000;
    const LVector3 e = LQuaternion::MatrixToEuler(pole);
    // With m12 at one the pitch is -1.571 radians, and adding a full turn of 6.283 gives 4.712.
    // Yaw and roll cannot be told apart there, so both are left at zero.
    EXPECT_EQ(e._x, 4712);
    EXPECT_EQ(e._z, 0);
    EXPECT_EQ(e._y, 0);
}

TEST(LQuaternion, MatrixRoundTripAndLookRotation) {
    const LQuaternion q = LQuaternion::Euler(LFloat(0), LFloat(90), LFloat(0));
    const LQuaternion back = LQuaternion::MatrixToQuaternion(LQuaternion::QuaternionToMatrix(q));
    EXPECT_NEAR(back.y._val, q.y._val, 2);
    EXPECT_NEAR(back.w._val, q.w._val, 2);
    const LQuaternion look = LQuaternion::LookRotation(LVector3::right);
    const LVector3 forward = look * LVector3::forward;
    EXPECT_NEAR(forward._x, 1000, 3);
    EXPECT_NEAR(forward._z, 0, 3);
    // The trace ≤ 0 branch: a half turn.
    const LQuaternion half = LQuaternion::LookRotation(LVector3::back);
    // The matrix of this turn has the diagonal -1, 1, -1, a trace of -1. w comes out as zero, so
    // it cannot serve as a divisor and y has to be found from the diagonal.
    EXPECT_EQ(half, Q(0, 1000, 0, 0));
    EXPECT_THROW((void)LQuaternion::FromToRotation(LVector3::up, LVector3::right), std::out_of_range);
}

TEST(LQuaternion, InterpolationStaysUnitAndReachesItsEnds) {
    const LQuaternion a = LQuaternion::identity;
    const LQuaternion b = LQuaternion::Euler(LFloat(0), LFloat(90), LFloat(0));
    EXPECT_NEAR(LQuaternion::Slerp(a, b, LFloat::zero).w._val, 1000, 2);
    // The factor is clamped to one, so 5 does not run past the end.
    EXPECT_EQ(LQuaternion::Lerp(a, b, LFloat(5)), LQuaternion::Lerp(a, b, LFloat::one));
    const LQuaternion mid = LQuaternion::Slerp(a, b, LFloat::half);
    EXPECT_NEAR(LQuaternion::Dot(mid, mid)._val, 1000, 20);
    // One thousandth in w moves this angle by roughly 0.3 degrees, so the margin of 1.5 degrees
    // covers a few units of rounding.
    EXPECT_NEAR(LQuaternion::Angle(a, mid)._val, 45000, 1500);
    EXPECT_EQ(LQuaternion::RotateTowards(a, a, LFloat(10)), a);
    LFloat angle;
    LVector3 axis;
    LQuaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, LFloat::zero);
    // A rotation by zero has no axis of its own, so +x is given in its place.
    EXPECT_EQ(axis, LVector3::right);
    b.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle._val, 89992, 200);
    EXPECT_NEAR(axis._y, 1000, 5);
    EXPECT_THROW((void)Q(0, 0, 0, 0)[4], std::out_of_range);
}

TEST(LMatrix33, ElementsColumnsAndRows) {
    LMatrix33 m;
    m.SetRow(0, LVector3(true, 1, 2, 3));
    m.SetColumn(2, LVector3(true, 7, 8, 9));
    // Row 0 and column 2 share one element, and the later SetColumn replaced its 3 with 7.
    EXPECT_EQ(m.GetRow(0), LVector3(true, 1, 2, 7));
    EXPECT_EQ(m.GetColumn(2), LVector3(true, 7, 8, 9));
    EXPECT_EQ(m.Get(1, 2)._val, 8);
    // Elements are numbered column by column: index 6 is column 2, row 0.
    EXPECT_EQ(m[6]._val, 7);
    const LMatrix33 doubled{LVector3(2, 0, 0), LVector3(0, 2, 0), LVector3(0, 0, 2)};
    EXPECT_EQ((doubled * doubled).GetColumn(1), LVector3(true, 0, 4000, 0));
    EXPECT_THROW((void)m[9], std::out_of_range);
    EXPECT_THROW((void)m.GetColumn(3), std::out_of_range);
    EXPECT_THROW((void)m.GetRow(-1), std::out_of_range);
    EXPECT_THROW(m.SetColumn(3, LVector3::zero), std::out_of_range);
}

TEST(LRect, EdgesSizesAndOverlaps) {
    const LRect r{LFloat(0), LFloat(0), LFloat(2), LFloat(3)};
    EXPECT_TRUE(r.Contains(LVector2(0, 0)));
    // The low edges belong to the rectangle and the high edges do not, so rectangles laid side by
    // side never share a point.
    EXPECT_FALSE(r.Contains(LVector2(2, 1)));
    EXPECT_FALSE(r.Contains(LVector2(1, 3)));
    EXPECT_FALSE(r.Overlaps(LRect(LFloat(2), LFloat(0), LFloat(1), LFloat(1))));
    EXPECT_TRUE(r.Overlaps(LRect(Raw(1999), LFloat(0), LFloat(1), LFloat(1))));
    // Its x runs from 3 down to 1, a width of -2. Overlaps accepts such a rectangle only when told
    // to, and then treats it as 1 to 3.
    const LRect inverted = LRect::MinMaxRect(LFloat(3), LFloat(0), LFloat(1), LFloat(1));
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
    const LRect ordered = LRect::OrderMinMax(inverted);
    EXPECT_EQ(ordered.x._val, 1000);
    EXPECT_EQ(ordered.xMax._val, 3000);
    EXPECT_EQ(ordered.yMax._val, 1000);

    LRect s{LFloat(1), LFloat(1), LFloat(2), LFloat(2)};
    s.SetWidth(LFloat(5));
    EXPECT_EQ(s.xMax._val, 6000);
    s.SetHeight(LFloat(5));
    EXPECT_EQ(s.yMax._val, 6000);
    LRect t{LFloat(1), LFloat(1), LFloat(2), LFloat(2)};
    // Moving the corner keeps the far edges at 3, so the size grows from 2 to 3. SetCenter then
    // keeps that size: 10 - 1.5 = 8.5.
    t.SetPosition(LVector2(0, 0));
    EXPECT_EQ(t.xMax._val, 3000);
    EXPECT_EQ(t.yMax._val, 3000);
    t.SetCenter(LVector2(10, 10));
    EXPECT_EQ(t, LRect(Raw(8500), Raw(8500), LFloat(3), LFloat(3)));
    // The arguments are the centre and the half size: 1 - 1 = 0 and 1 - 2 = -1, with sizes 2 and
    // 4.
    EXPECT_EQ(LRect::CreateRect(LVector2(1, 1), LVector2(1, 2)), LRect(LFloat(0), LFloat(-1), LFloat(2), LFloat(4)));
    // The fractions are not clamped: 2.0 of a height of 3 gives 6, outside the rectangle.
    EXPECT_EQ(LRect::NormalizedToPoint(r, LVector2(true, 500, 2000)), LVector2(true, 1000, 6000));
    EXPECT_EQ(LRect(LFloat(1), LFloat(2), LFloat(3), LFloat(4)).ToString(), "(x:1, y:2, width:3, height:4)");
    const korvane::Rect view = LMathExtension::ToRect(r);
    EXPECT_EQ(view.height, 3000 * 0.001f);
}
