/*
 * Checks the fixed-point vectors, the integer vectors, the axis frames and the milli-unit
 * Vector3Int against exact raw values. Most types hold thousandths, so a product has to be divided
 * by 1000 once; the tests show where that happens, where a result wraps at 32 or 64 bits and where
 * a fraction is cut off. Near twins among the methods can differ in rounding, direction or scale.
 */
#include <gtest/gtest.h>

#include "math/LAxis.h"
#include "math/LVector2.h"
#include "math/LVectorInt.h"
#include "math/Vector3Int.h"

using namespace korvane::QMath;
using korvane::Vector3Int;

TEST(Vectors, LengthsUseTheExactIntegerRoot) {
    EXPECT_EQ(LVector2(3, 4).GetMagnitude()._val, 5000);
    EXPECT_EQ(LVector3(3, 4, 0).GetMagnitude()._val, 5000);
    EXPECT_EQ(LVector2Int(3, 4).GetMagnitude()._val, 5000);
    EXPECT_EQ(LVector3Int(2, 3, 6).GetMagnitude()._val, 7000);
    EXPECT_EQ(LVector2Int::Distance({1, 1}, {4, 5})._val, 5000);
    EXPECT_EQ(LVector2(3, 4).GetSqrMagnitude()._val, 25000);
    // The raw form skips the division by 1000: 3000² + 4000² = 25000000, against 25000 above.
    EXPECT_EQ(LVector2(3, 4).GetRawSqrMagnitude(), 25000000);
}

TEST(Vectors, InPlaceAndCopyNormalisationDifferInTheLastDigit) {
    // The exact direction is 267.3, 534.5, 801.8, so the rounding of each form shows in y and z.
    // Mixing the two forms gives different raw values for the same vector.
    LVector3 v{true, 1, 2, 3};
    EXPECT_EQ(v.GetNormalized(), LVector3(true, 267, 535, 803));
    v.Normalize();
    EXPECT_EQ(v, LVector3(true, 267, 534, 802));
    // Zero has no direction, so both forms return it unchanged and never divide by its length.
    LVector3 zero = LVector3::zero;
    zero.Normalize();
    EXPECT_EQ(zero, LVector3::zero);
    EXPECT_EQ(LVector3::zero.GetNormalized(), LVector3::zero);
    LVector2 flat{3, 4};
    flat.Normalize();
    EXPECT_EQ(flat, LVector2(true, 600, 800));
    // The argument is the wanted length: 0.3, 0, 0.4 is 0.5 long and is stretched twentyfold.
    EXPECT_EQ(LVector3(true, 300, 0, 400).Normalize(LFloat(10)), LVector3(6, 0, 8));
}

TEST(Vectors, TurnsByQuarterAndByDegree) {
    const LVector2 east{1, 0};
    // The number counts clockwise quarter turns, so 2 is a half turn and 3 ends at +y.
    EXPECT_EQ(LVector2::Rotate(east, LVector2::ROTATE_CW_90), LVector2(0, -1));
    EXPECT_EQ(LVector2::Rotate(east, 2), LVector2(-1, 0));
    EXPECT_EQ(LVector2::Rotate(east, 3), LVector2(0, 1));
    EXPECT_EQ(LVector2::Rotate(east, LVector2::ROTATE_CW_360), east);
    EXPECT_THROW((void)LVector2::Rotate(east, -1), std::out_of_range);
    // 90 degrees become 1.530 radians with the battle's Deg2Rad.
    EXPECT_EQ(east.Rotate(LFloat(90)), LVector2(true, 41, 999));
    EXPECT_EQ(LVector3(0, 0, 1).RotateY(LFloat(0)), LVector3(1, 0, 0));
    // y is dropped and the result has unit length. At 0 degrees (x, z) becomes (z, -x) over the
    // length: 3 and 4 give 0.8 and -0.6.
    EXPECT_EQ(LVector3(true, 3000, 500, 4000).RotateY(LFloat(0)), LVector3(true, 800, 0, -600));
    // 90 degrees give 1.570 radians, whose cosine entry is 0.001, not 0.
    EXPECT_EQ(LVector3(true, 3000, 0, 4000).RotateY(LFloat(90)), LVector3(true, 600, 0, 799));
}

TEST(Vectors, ConversionsAndProductsKeepTheirWidths) {
    const LVector3 v{true, 1, 2, 3};
    EXPECT_EQ(LVector2(v), LVector2(true, 1, 2));
    EXPECT_EQ(static_cast<LVector3>(LVector2(true, 1, 2)), LVector3(true, 1, 2, 0));
    // Here y moves into z, for a 2D position on the ground plane, while the cast above keeps it in
    // y.
    EXPECT_EQ(LVector2(true, 1, 2).GetToInt3(), LVector3(true, 1, 0, 2));
    // 50.0 × 50.0 wraps in a vector component, not as a scalar.
    EXPECT_EQ((LVector3(50, 0, 0) * LFloat(50))._x, static_cast<int32_t>(2500000000U) / 1000);
    // The scalar keeps 50000 × 50000 = 2500000000 whole until it is divided by 1000; cut to 32
    // bits it would read as -1794967296.
    EXPECT_EQ((LFloat(50) * LFloat(50))._val, 2500000);
    EXPECT_EQ(LVector3(3, 0, 0) / LFloat(2), LVector3(true, 1500, 0, 0));
    // A plain int is not scaled, so the raw 3000 is simply halved.
    EXPECT_EQ(LVector2(3, 0) / 2, LVector2(true, 1500, 0));
    EXPECT_EQ(LVector2(3, 0) * 2, LVector2(6, 0));
    EXPECT_THROW((void)(LVector2(3, 0) / 0), std::domain_error);
    EXPECT_EQ(LVector3::Dot(LVector3(1, 2, 3), LVector3(4, 5, 6))._val, 32000);
    EXPECT_EQ(LVector2::Cross(LVector2(1, 0), LVector2(0, 1))._val, 1000);
    // Three extreme products overflow 64 bits and wrap like the peers' arithmetic.
    const LVector3 extreme{true, INT32_MIN, INT32_MIN, INT32_MIN};
    EXPECT_EQ(LVector3::Dot(extreme, extreme)._val,
              static_cast<int32_t>(static_cast<int64_t>(3 * (static_cast<uint64_t>(1) << 62)) / 1000));
}

TEST(Vectors, IndexersNameTheBadIndex) {
    LVector3 v;
    v.SetItem(2, LFloat(7));
    EXPECT_EQ(v[2]._val, 7000);
    try {
        (void)v[3];
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "vector idx invalid3");
    }
    try {
        (void)LVector2Int()[-1];
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Invalid Vector2Int index addressed: -1!");
    }
    EXPECT_THROW((void)LVector3Int()[3], std::out_of_range);
    EXPECT_THROW((void)LAxis3D::identity[3], std::out_of_range);
}

TEST(Vectors, IntegerVectorsClampScaleAndHash) {
    LVector2Int clamped{9, -9};
    // The bounds are reversed on purpose: the lower one is applied first and the upper one last,
    // so 9 and -9 both end at 2.
    clamped.Clamp({5, 5}, {2, 2});
    EXPECT_EQ(clamped, LVector2Int(2, 2));
    LVector3Int scaled{1, 2, 3};
    scaled.Scale({2, 3, 4});
    EXPECT_EQ(scaled, LVector3Int(2, 6, 12));
    // y is shifted left by two bits before it is mixed in: 3 becomes 12.
    EXPECT_EQ(LVector2Int(1, 3).GetHashCode(), 1 ^ 12);
    EXPECT_EQ(LVector3Int(1, -16, 32).GetHashCode(), (-16 >> 28) ^ (-16 * 16) ^ (32 >> 4) ^ 0 ^ 1);
    EXPECT_EQ(LVector3Int(1, -2, 30).ToString(), "(1, -2, 30)");
    EXPECT_EQ(LVector3Int(1, -2, 30).ToString("D3"), "(001, -002, 030)");
    EXPECT_EQ(LVector3Int(1234, -56, 0).ToString("N0"), "(1,234, -56, 0)");
    EXPECT_EQ(LVector3Int(1, -2, 30).ToString("Q"), "(1, -2, 30)") << "a format unfit for a whole number";
    EXPECT_EQ(LVector2Int(4, 5).ToString(), "(4, 5)");
}

TEST(Vectors, AxisFramesMapBetweenLocalAndWorld) {
    const LAxis3D turned{LVector3::back, LVector3::up, LVector3::right};
    const LVector3 local{1, 2, 3};
    // The frame's x axis is -z and its z axis is +x, so 1 along x gives z = -1 and 3 along z gives
    // x = 3.
    EXPECT_EQ(turned.LocalToWorld(local), LVector3(3, 2, -1));
    // The axes are unit vectors at right angles, so projecting onto them undoes the first step
    // exactly.
    EXPECT_EQ(turned.WorldToLocal(turned.LocalToWorld(local)), local);
    EXPECT_EQ(LAxis3D::identity.LocalToWorld(local), local);
}

TEST(Vector3Int, MilliUnitsScaleByTheThousand) {
    // A sign of one is written as 1000, since that is one whole unit here.
    EXPECT_EQ(Vector3Int(5, -3, 0).GetSign(), Vector3Int(1000, -1000, 0));
    EXPECT_EQ(Vector3Int(1500, 0, 0) * 2000, Vector3Int(3000, 0, 0));
    EXPECT_EQ(Vector3Int(1500, 2000, 0) * Vector3Int(2000, 500, 7), Vector3Int(3000, 1000, 0));
    const auto view = Vector3Int(1500, 0, -250).ToVector3();
    EXPECT_EQ(view.x, 1.5f);
    EXPECT_EQ(view.y, 0.0f);
    EXPECT_EQ(view.z, -0.25f);
    // 0.0009 is 0.9 of a thousandth and is cut to 0.
    EXPECT_EQ(Vector3Int::FromVector3({1.5f, -0.25f, 0.0009f}), Vector3Int(1500, -250, 0));
    // Square works on raw values without dividing by 1000: 1 + 4 + 9.
    EXPECT_EQ(Vector3Int(1, 2, 3).Square(), 14);
    EXPECT_EQ(Vector3Int::one, Vector3Int(1000, 1000, 1000));
}
