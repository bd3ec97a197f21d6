/*
 * Checks that the generator gives a fixed sequence for a given seed and how its range methods
 * treat their bounds. Each draw advances randSeed, so whether a call draws at all matters as much
 * as its result: one extra draw shifts every later value.
 */
#include <gtest/gtest.h>

#include "math/Random.h"

using namespace korvane::QMath;

TEST(Random, DrawsTheLinearCongruentialSequence) {
    Random random(1);
    // 1103515245 + 36153 = 1103551398, and shifting that right by 16 bits gives 16838.
    EXPECT_EQ(random.Next(), 16838U);
    // The state keeps all 64 bits, so later draws use the full 32.
    uint64_t state = 1103515245ULL + 36153;
    state = state * 1103515245ULL + 36153;
    EXPECT_EQ(random.Next(), static_cast<uint32_t>(state >> 16));
    Random fresh(1);
    // The same first draw modulo 1000, which makes a fraction from 0 to 0.999.
    EXPECT_EQ(fresh.GetValue()._val, 838);
}

TEST(Random, RangesStayInsideAndDrawOnlyWhenThereIsAChoice) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 6), 5);
    EXPECT_EQ(random.randSeed, 1U) << "a one-value range draws nothing";
    // Reversed signed bounds give the minimum, whereas the unsigned and LFloat forms throw.
    EXPECT_EQ(random.Range(9, 3), 9);
    for (int n = 0; n < 1000; ++n) {
        const int32_t value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        // The sign of the limit is ignored, so -7 gives 0 to 6.
        const int32_t signedMax = random.Next(-7);
        ASSERT_GE(signedMax, 0);
        ASSERT_LT(signedMax, 7);
        const LFloat f = random.Range(LFloat::FromRaw(-500), LFloat::FromRaw(1500));
        ASSERT_GE(f._val, -500);
        ASSERT_LT(f._val, 1500);
    }
    // The whole int range: its width wraps to -1 and every draw gives the minimum.
    EXPECT_EQ(random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int32_t>::min());
}

TEST(Random, BadRangesFailWithoutAdvancing) {
    Random random(1);
    try {
        (void)random.Range(5U, 3U);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "'5' cannot be greater than 3. (Parameter 'minValue')");
    }
    EXPECT_THROW((void)random.Range(LFloat::FromRaw(2000), LFloat::FromRaw(1000)), std::out_of_range);
    EXPECT_EQ(random.randSeed, 1U);
    // Equal bounds leave no value to draw.
    EXPECT_THROW((void)random.Range(4U, 4U), std::domain_error);
    EXPECT_THROW((void)random.Range(LFloat::one, LFloat::one), std::domain_error);
    EXPECT_THROW((void)random.Next(0), std::domain_error);
    EXPECT_THROW((void)random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()),
                 std::domain_error);
}
