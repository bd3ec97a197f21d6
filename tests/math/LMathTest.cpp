/*
 * Checks LMath and LMathExtension against exact raw results, because a difference of one
 * thousandth already counts as a change. Known cases sit in tables, sine and cosine are recomputed
 * from their index formula, and the fast square roots are compared with a digit-by-digit version.
 * The generators use fixed seeds, and the failing input is streamed so that it can be added as a
 * case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "math/LMathExtension.h"

using namespace korvane::QMath;

namespace {
LFloat Raw(int32_t a_raw) {
    return LFloat::FromRaw(a_raw);
}
}  // namespace

TEST(LMath, ConstantsKeepTheirTruncatedValues) {
    // These match a PI of 3.142: 180 / 3.142 is 57.288, and 3.142 / 180 is 0.0174, cut to 17. A
    // more precise PI would give 57.295 and shift angles converted to degrees.
    EXPECT_EQ(LMath::Rad2Deg._val, 57288);
    EXPECT_EQ(LMath::Deg2Rad._val, 17);
}

TEST(LMath, TrigonometryReadsTheTablesAsPeersDo) {
    struct Case {
        const char* what;
        LFloat result;
        int32_t expected;
    };
    // The expected values include the coarseness of the tables, so exact trigonometry would fail
    // here. Atan2(0.5, 1) is 460 although the true angle is 0.4636, and GetAngle(1, 0) agrees with
    // 1571 * 57288 / 1000 = 89999. For Sin(-0.002) the index -1 is masked to 4095, whose entry -15
    // becomes -1 after division by ten.
    const Case cases[] = {
        {"Sin(PIHalf)", LMath::Sin(LMath::PIHalf), 1000},
        {"Cos(PI)", LMath::Cos(LMath::PI), -1000},
        {"Sin(0.785)", LMath::Sin(Raw(785)), 706},
        {"Sin(-0.001) truncates before the mask", LMath::Sin(Raw(-1)), 0},
        {"Sin(-0.002) wraps to the last entry", LMath::Sin(Raw(-2)), -1},
        {"Sin(PI2)", LMath::Sin(LMath::PI2), -1},
        {"Acos(-1)", LMath::Acos(Raw(-1000)), 3141},
        {"Acos(0)", LMath::Acos(Raw(0)), 1570},
        {"Acos(1)", LMath::Acos(Raw(1000)), 0},
        {"Acos(2) clamps", LMath::Acos(Raw(2000)), 0},
        {"Acos(-2) clamps", LMath::Acos(Raw(-2000)), 3141},
        {"Asin(1)", LMath::Asin(Raw(1000)), 1570},
        {"Asin(-0.5)", LMath::Asin(Raw(-500)), -523},
        {"Atan2(1, 1)", LMath::Atan2(Raw(1000), Raw(1000)), 785},
        {"Atan2(1, -1)", LMath::Atan2(Raw(1000), Raw(-1000)), 2356},
        {"Atan2(-1, -1)", LMath::Atan2(Raw(-1000), Raw(-1000)), -2356},
        {"Atan2(0.5, 1)", LMath::Atan2(Raw(500), Raw(1000)), 460},
        {"Atan2(0, 0)", LMath::Atan2(0, 0), 0},
        {"Atan2(0, -x) is PI", LMath::Atan2(0, -5), 3142},
        {"Atan2(y, 0)", LMath::Atan2(7, 0), 1571},
        {"Atan2(-y, 0)", LMath::Atan2(-7, 0), -1571},
        {"Atan2 of the most negative values",
         LMath::Atan2(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()), -2356},
        {"Atan2 beyond 24 bits", LMath::Atan2(1 << 30, (1 << 30) - 7), 789},
        {"GetAngle(0, 1) faces +y", LMathExtension::GetAngle(Raw(0), Raw(1000)), 0},
        {"GetAngle(1, 0) is 89.999 degrees", LMathExtension::GetAngle(Raw(1000), Raw(0)), 89999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result._val, c.expected) << c.what;
    }
    LFloat s;
    LFloat c;
    // The combined call must agree exactly with the separate ones, so callers can swap one for the
    // other.
    LMath::SinCos(s, c, Raw(785));
    EXPECT_EQ(s, LMath::Sin(Raw(785)));
    EXPECT_EQ(c, LMath::Cos(Raw(785)));
}

// The rule as written: the angle's 64-bit product with NOM_MUL over 1000 × 62832, masked, and the
// table's entry in tenths of a thousandth.
TEST(LMath, SineAndCosineFollowTheWrittenRuleOverTheWholeRange) {
    std::mt19937 random(5);
    std::vector<int32_t> raws{std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max(),
                              0,
                              1,
                              -1,
                              62832,
                              -62832,
                              31416,
                              15708};
    for (int i = 0; i < 200000; ++i) {
        raws.push_back(static_cast<int32_t>(random()));
    }
    for (const int32_t raw : raws) {
        // The order matters: the division truncates toward zero first, so raw -1 gives index 0,
        // and only then does the mask wrap negative indices to the end of the table. A remainder
        // in place of the mask would leave them negative. The product is formed in 64 bits because
        // large raw values would overflow 32.
        const auto index =
            static_cast<size_t>((static_cast<int64_t>(raw) * LUTSinCos::NOM_MUL / (1000LL * 62832)) & LUTSinCos::MASK);
        // ASSERT stops at the first bad angle, which avoids up to 200009 similar messages.
        ASSERT_EQ(LMath::Sin(Raw(raw))._val, LUTSinCos::sin_table[index] / 10) << raw;
        ASSERT_EQ(LMath::Cos(Raw(raw))._val, LUTSinCos::cos_table[index] / 10) << raw;
        LFloat s, c;
        LMath::SinCos(s, c, Raw(raw));
        ASSERT_EQ(s._val, LMath::Sin(Raw(raw))._val);
        ASSERT_EQ(c._val, LMath::Cos(Raw(raw))._val);
    }
}

// Only the ratio and signs of the components may matter, so raw and whole units give the same
// angle. Components stay within 2000, so the thousandfold reaches at most 2000000 and cannot
// overflow. The pair (0, 0) may be drawn and is valid, with angle 0.
TEST(LMath, Atan2IsTheSameAtAnyCommonScale) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> component(-2000, 2000);
    for (int n = 0; n < 2000; ++n) {
        const int32_t y = component(random);
        const int32_t x = component(random);
        EXPECT_EQ(LMath::Atan2(y, x), LMath::Atan2(y * 1000, x * 1000)) << y << ", " << x;
    }
}

TEST(LMath, SquareRootsEqualTheDigitMethodOnEveryKindOfInput) {
    std::vector<uint64_t> inputs{0,
                                 1,
                                 2,
                                 3,
                                 4,
                                 15,
                                 16,
                                 17,
                                 0xFFFFFFFFULL,
                                 0x100000000ULL,
                                 std::numeric_limits<uint64_t>::max(),
                                 std::numeric_limits<uint64_t>::max() - 1};
    // Perfect squares and their neighbours are where a root is most easily off by one. With r
    // below 2^32, r * r still fits in 64 bits.
    for (uint64_t r = 1; r < (1ULL << 32); r = r * 3 + 1) {
        inputs.push_back(r * r);
        inputs.push_back(r * r - 1);
        inputs.push_back(r * r + 1);
    }
    std::mt19937_64 random(11);
    for (int n = 0; n < 20000; ++n) {
        // The random shift spreads the inputs over all bit lengths; without it nearly all would be
        // close to 64 bits long. The left operand of a shift is evaluated first, so which draw is
        // the value and which the shift is fixed.
        inputs.push_back(random() >> (random() % 64));
    }
    for (const uint64_t a : inputs) {
        ASSERT_EQ(LMath::Sqrt64(a), LMath::Sqrt64Digits(a)) << a;
        const uint64_t root = LMath::Sqrt64(a);
        // Together with the next check this is the definition of an integer root, so the two
        // methods cannot pass by sharing an error. It needs 128 bits: for the largest input root +
        // 1 is 2^32, and its square no longer fits in 64.
        ASSERT_LE(static_cast<unsigned __int128>(root) * root, a) << a;
        ASSERT_GT((static_cast<unsigned __int128>(root) + 1) * (root + 1), a) << a;
        // The low half of the same input also exercises the 32-bit pair.
        const auto small = static_cast<uint32_t>(a);
        ASSERT_EQ(LMath::Sqrt32(small), LMath::Sqrt32Digits(small)) << small;
    }
}

TEST(LMath, FixedPointSquareRootsScaleTheirArgument) {
    // The raw argument is multiplied by 1000 before the root so that the result is again in
    // thousandths: the root of 2000000 is 1414. For raw 1 it is the root of 1000, cut to 31.
    EXPECT_EQ(LMath::Sqrt(Raw(2000))._val, 1414);
    EXPECT_EQ(LMath::Sqrt(Raw(1))._val, 31);
    EXPECT_EQ(LMath::Sqrt(Raw(0)), LFloat::zero);
    EXPECT_EQ(LMath::Sqrt(Raw(-5)), LFloat::zero);
    // The integer version does not scale its argument, but it also answers 0 for a negative one.
    EXPECT_EQ(LMath::Sqrt(int64_t{-9}), 0);
    // The root of the largest 64-bit values does not fit in 31 bits; its low 32 bits come back.
    EXPECT_EQ(LMath::Sqrt(std::numeric_limits<int64_t>::max()), static_cast<int32_t>(3037000499U));
}

TEST(LMath, RoundSendsExactHalvesTowardZero) {
    // The result is still in raw units. Both 1500 and 2500 go down, which rules out rounding half
    // to even as well as half away from zero.
    const std::pair<int32_t, int32_t> cases[] = {{1500, 1000}, {1501, 2000}, {-1500, -1000}, {-1501, -2000},
                                                 {500, 0},     {-500, 0},    {2500, 2000},   {-2500, -2000},
                                                 {0, 0},       {999, 1000},  {-999, -1000},  {3000, 3000}};
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(LMath::Round(Raw(raw))._val, expected) << raw;
    }
}

TEST(LMath, CellAndWholeNumberFunctionsRoundAsTheGridNeeds) {
    EXPECT_EQ(LMath::CeilToInt(Raw(2000)), 2);
    EXPECT_EQ(LMath::CeilToInt(Raw(2001)), 3);
    EXPECT_EQ(LMath::CeilToInt(Raw(-1500)), -1);
    EXPECT_EQ(LMath::FloorToInt(Raw(-1)), -1);
    // Cell n covers raw n * 1000 - 500 up to n * 1000 + 499, so a lower border belongs to the cell
    // and -500 is in cell 0. The fixed-point version returns the centre, while the integer version
    // takes thousandths and returns n itself.
    EXPECT_EQ(LMath::GetCenterPosition(Raw(500))._val, 1000);
    EXPECT_EQ(LMath::GetCenterPosition(Raw(-500))._val, 0);
    EXPECT_EQ(LMath::GetCenterPosition(Raw(499))._val, 0);
    EXPECT_EQ(LMath::GetCenterPosition(-501), -1);
    EXPECT_EQ(LMath::GetCenterPosition(1500), 2);
    EXPECT_EQ(LMath::CeilPowerOfTwo(0), 0);
    EXPECT_EQ(LMath::CeilPowerOfTwo(1), 1);
    EXPECT_EQ(LMath::CeilPowerOfTwo(5), 8);
    // Zero counts as a power of two here, in line with CeilPowerOfTwo leaving 0 unchanged.
    EXPECT_TRUE(LMath::IsPowerOfTwo(0));
    EXPECT_FALSE(LMath::IsPowerOfTwo(6));
}

TEST(LMath, ClampsAndExtremesHandBackTheChosenArgument) {
    // The false flag marks the bounds, so reading _raw from the result shows whether the bound
    // itself came back and not a value rebuilt from its number.
    const LFloat low{false, 100};
    const LFloat high{false, 900};
    EXPECT_FALSE(LMath::Clamp(Raw(50), low, high)._raw);
    EXPECT_FALSE(LMath::Clamp(Raw(950), low, high)._raw);
    // The minimum is tested first.
    EXPECT_EQ(LMath::Clamp(5, 10, 0), 10);
    // Two entries tie at 7. The flag expected below belongs to the earlier one, so an equal later
    // value must not replace it.
    const LFloat values[] = {Raw(3), LFloat{false, 7}, Raw(7), Raw(-2)};
    EXPECT_FALSE(LMath::Max(std::span<const LFloat>(values))._raw);
    EXPECT_EQ(LMath::Min(std::span<const LFloat>(values))._val, -2);
    // An empty span yields 0 and no error, so callers cannot tell it from a real maximum of 0.
    EXPECT_EQ(LMath::Max(std::span<const int32_t>()), 0);
    EXPECT_EQ(LMath::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(LMath::SameSign(Raw(0), Raw(5)));
    EXPECT_TRUE(LMath::SameSign(Raw(-1), Raw(-5)));
}

TEST(LMath, InterpolationAndDistancesFollowTheirWidths) {
    EXPECT_EQ(LMath::Lerp(Raw(1000), Raw(3000), Raw(500))._val, 2000);
    // Lerp does not clamp its factor: 1000 + 2000 * 1.5 = 4000. InverseLerp below does, turning a
    // ratio of 4 into 1.
    EXPECT_EQ(LMath::Lerp(Raw(1000), Raw(3000), Raw(1500))._val, 4000);
    // Equal ends would mean dividing by zero, so the answer is 0 whatever the value.
    EXPECT_EQ(LMath::InverseLerp(Raw(1000), Raw(1000), Raw(5000)), LFloat::zero);
    EXPECT_EQ(LMath::InverseLerp(Raw(1000), Raw(3000), Raw(2500))._val, 750);
    EXPECT_EQ(LMath::InverseLerp(Raw(1000), Raw(3000), Raw(9000))._val, 1000);
    EXPECT_EQ(LMath::Vector2DistanceSquare(Raw(3000), Raw(0), Raw(0), Raw(4000))._val, 25000);
    EXPECT_EQ(LMath::Vector2DistanceSquare(3, 0, 0, 4), 25);
    EXPECT_TRUE(LMath::IsInRect(1.0f, 1.0f, 0.0f, 2.0f, 0.0f, 2.0f));
    // The upper edge is exclusive: 2.0 is outside a range of 0.0 to 2.0.
    EXPECT_FALSE(LMath::IsInRect(2.0f, 1.0f, 0.0f, 2.0f, 0.0f, 2.0f));
}

TEST(LMath, FrameTransformsAndStepping) {
    const LVector3 point{1, 2, 3};
    EXPECT_EQ(LMath::Transform(point, LVector3::right, LVector3::up, LVector3::forward, LVector3(10, 0, 0)),
              LVector3(11, 2, 3));
    // Facing +x: the point's forward goes to +x and its right to −z.
    EXPECT_EQ(LMath::Transform(LVector3(1, 0, 2), LVector3::right, LVector3::zero), LVector3(2, 0, -1));
    // Only the x of the scale vector counts. All three components double, and the nines are
    // ignored.
    EXPECT_EQ(LMath::Transform(point, LVector3::forward, LVector3::zero, LVector3(2, 9, 9)), LVector3(2, 4, 6));
    // The distance is 5, so a step of 1 covers a fifth of it: 0.6 and 0.8. A step of 6 would
    // overshoot and lands on the target instead.
    EXPECT_EQ(LMath::MoveTowards(LVector3::zero, LVector3(3, 0, 4), LFloat(1)), LVector3(true, 600, 0, 800));
    EXPECT_EQ(LMath::MoveTowards(LVector3::zero, LVector3(3, 0, 4), LFloat(6)), LVector3(3, 0, 4));
    EXPECT_EQ(LMath::AngleInt(LVector3::right, LVector3::forward)._val, 1570);
    EXPECT_EQ(LMath::Cross(LVector3::right, LVector3::up), LVector3::forward);
}

TEST(LMathExtension, IntegerAngleUsesSinglePrecisionDegrees) {
    // Angles run from +y toward +x, giving 90 for (1, 0). The integer version reaches it exactly,
    // unlike the fixed-point 89.999.
    EXPECT_EQ(LMathExtension::GetAngle(1, 0), 90);
    EXPECT_EQ(LMathExtension::GetAngle(0, -1), 180);
    EXPECT_EQ(LMathExtension::GetAngle(-1, 0), -90);
    // The conversion truncates -1.5 to -1 while Floor gives -2, so they pick different cells for
    // negative coordinates.
    EXPECT_EQ(LMathExtension::ToLVector2Int(LVector2(true, -1500, 2500)), LVector2Int(-1, 2));
    EXPECT_EQ(LMathExtension::Floor(LVector2(true, -1500, 2500)), LVector2Int(-2, 2));
    EXPECT_EQ(LMathExtension::ToLFloat(std::numeric_limits<float>::quiet_NaN())._val, 0);
    // A quarter turn clockwise maps (x, y) to (y, -x).
    EXPECT_EQ(LMathExtension::RightVec(LVector2(true, 1, 2)), LVector2(true, 2, -1));
}
