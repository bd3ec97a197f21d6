/*
 * Pins LFloat's arithmetic, conversions, comparisons and text to exact results, with 1000 raw
 * units to the whole number. Raw builds operands straight from their stored integer and most
 * checks read _val back, so no rounding slips in between. The case tables carry a label or the raw
 * input, which is printed when a row fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/LFloat.h"

using korvane::QMath::LFloat;

namespace {
LFloat Raw(int32_t a_raw) { return LFloat::FromRaw(a_raw); }
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
}  // namespace

TEST(LFloat, ProductsAndQuotientsTruncateTowardZeroThroughSixtyFourBits) {
    struct Case {
        const char* what;
        LFloat result;
        int32_t expected;
    };
    // The type of the second operand decides the scaling. Two fixed-point values are rescaled by
    // 1000, so 1 / 3.0 is 1000 * 1000 / 3000 = 333, while a plain integer factor or divisor acts
    // on the raw value directly. In the scaled long row, 4294968 * 1000 is 704 above 2^32.
    const Case cases[] = {
        {"0.001 * 0.5", Raw(1) * Raw(500), 0},
        {"-0.001 * 0.5", Raw(-1) * Raw(500), 0},
        {"3000.0 / 2.0", Raw(3000000) / Raw(2000), 1500000},
        {"1 / 3.0", 1 / Raw(3000), 333},
        {"5000 / 2.5", 5000 / Raw(2500), 2000000},
        {"7.0 / 2", Raw(7000) / 2, 3500},
        {"1.5 * 2 (no rescale)", Raw(1500) * 2, 3000},
        {"2 * 1.5", 2 * Raw(1500), 3000},
        {"1.5 + 2", Raw(1500) + 2, 3500},
        {"2 - 1.5", 2 - Raw(1500), 500},
        {"-7 / 2 raw", Raw(-7) / 2, -3},
        {"2000000.0 * 2000.0 keeps the low 32 bits", Raw(2000000000) * Raw(2000000), 1385447424},
        {"max + 1 wraps", Raw(kMax) + Raw(1), kMin},
        {"-min wraps", -Raw(kMin), kMin},
        {"min / -1 wraps", Raw(kMin) / -1, kMin},
        {"int 3 is 3000 raw", LFloat(3), 3000},
        {"long is cut to 32 bits after scaling", LFloat(int64_t{4294968}), 704},
        {"raw long keeps its low 32 bits", LFloat(true, int64_t{0x100000005}), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result._val, c.expected) << c.what;
    }
}

TEST(LFloat, ZeroDivisorIsAnErrorForTheCaller) {
    // Fixed by fixed, fixed by integer and integer by fixed are separate operators, so each needs
    // its own check.
    EXPECT_THROW((void)(Raw(1000) / Raw(0)), std::domain_error);
    EXPECT_THROW((void)(Raw(1000) / 0), std::domain_error);
    EXPECT_THROW((void)(5 / Raw(0)), std::domain_error);
}

TEST(LFloat, FloatConversionsAreDefinedForEveryInput) {
    EXPECT_EQ(LFloat(1.5f)._val, 1500);
    // The scaled value -1.9 is cut toward zero; a floor would give -2.
    EXPECT_EQ(LFloat(-0.0019f)._val, -1);
    EXPECT_EQ(LFloat(2.0000005)._val, 2000);
    // 5e6 * 1000 fits in 64 bits: its low 32 bits are kept.
    EXPECT_EQ(LFloat(5e6)._val, static_cast<int32_t>(static_cast<uint32_t>(5000000000LL)));
    EXPECT_EQ(LFloat(std::numeric_limits<float>::quiet_NaN())._val, 0);
    EXPECT_EQ(LFloat(std::numeric_limits<float>::infinity())._val, 0);
    // -1e33 after scaling is outside 64 bits, so the result is 0 and not a wrapped value.
    EXPECT_EQ(LFloat(-1e30)._val, 0);
    // The single-precision product, not the nearest float to 1.5.
    EXPECT_EQ(Raw(1500).ToFloat(), 1.5000001f);
    EXPECT_EQ(Raw(-250).ToDouble(), -0.25);
}

TEST(LFloat, WholeNumberReadsRoundAsTheirDirectionSays) {
    struct Case {
        int32_t raw;
        int32_t toInt;
        int32_t floor;
        int32_t ceil;
    };
    // Negative fractions tell the three apart: -1.5 truncates to -1, floors to -2 and has ceiling
    // -1.
    const Case cases[] = {{2000, 2, 2, 2}, {2001, 2, 2, 3}, {-1500, -1, -2, -1}, {-1, 0, -1, 0}, {999, 0, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Raw(c.raw).ToInt(), c.toInt) << c.raw;
        EXPECT_EQ(Raw(c.raw).Floor(), c.floor) << c.raw;
        EXPECT_EQ(Raw(c.raw).Ceil(), c.ceil) << c.raw;
    }
    // 70000 exceeds the 16-bit maximum of 32767, so the low 16 bits remain: 4464.
    EXPECT_EQ(static_cast<int16_t>(Raw(70000000)), static_cast<int16_t>(70000 - 65536));
}

TEST(LFloat, EqualityOrderAndHashReadTheRawValueAlone) {
    // Both hold 1500 and differ only in the flag. Equal values must hash alike, so neither
    // equality nor the hash may read it.
    const LFloat a{true, 1500};
    const LFloat b{false, 1500};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.CompareTo(Raw(1499)), 1);
    EXPECT_EQ(a.CompareTo(Raw(1501)), -1);
    EXPECT_TRUE(Raw(2000) == 2);
    // The integer is compared as 2000 raw, so a single thousandth above it already counts as
    // greater.
    EXPECT_TRUE(Raw(2001) > 2);
    EXPECT_TRUE(1 <= Raw(1000));
    EXPECT_FALSE(2 >= Raw(2001));
    // The flag survives a copy but not an operation.
    EXPECT_FALSE(LFloat(b)._raw);
    EXPECT_TRUE((b + b)._raw);
}

TEST(LFloat, TextHasSevenSignificantDigits) {
    EXPECT_EQ(Raw(1500).ToString(), "1.5");
    EXPECT_EQ(Raw(3000).ToString(), "3");
    // The value 2147483.647 has ten digits, and rounding to seven drops the whole fraction.
    EXPECT_EQ(Raw(2147483647).ToString(), "2147484");
    EXPECT_EQ(Raw(250).ToString(), "0.25");
    EXPECT_EQ(Raw(-1).ToString(), "-0.001");
    EXPECT_EQ(Raw(0).ToString(), "0");
}
