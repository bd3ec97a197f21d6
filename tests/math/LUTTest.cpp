/*
 * Recomputes the lookup tables with long double functions and compares them entry by entry. Scaled
 * multiplies a value by 10000 and flags it when it lies too near a rounding edge; flagged entries
 * are counted instead of compared, and a final limit keeps that count small. The primes are
 * rebuilt by trial division.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/LUT.h"

using namespace korvane::QMath;

namespace {
/// The rule's value before rounding, in long double, and whether it lies too near a rounding edge for
/// long double to decide.
struct Exact {
    long double value;
    bool nearEdge;
};

Exact Scaled(long double a_value, bool a_truncate) {
    const long double v = a_value * 10000.0L;
    const long double fraction = std::fabs(v - std::trunc(v));
    // A truncated value changes at whole numbers, so the distance to the nearer one counts, from
    // either side. A rounded value changes at halves.
    const long double edge = a_truncate ? std::min(fraction, 1.0L - fraction) : std::fabs(fraction - 0.5L);
    return {v, edge < 1e-9L};
}

// Negative values are mirrored before the floor, so -2.5 gives -3; adding a half directly would
// give -2.
int32_t RoundHalfAway(long double a_v) { return static_cast<int32_t>(a_v < 0 ? -std::floor(-a_v + 0.5L) : std::floor(a_v + 0.5L)); }

constexpr long double kPi = 3.141592653589793238462643383279502884L;
}  // namespace

TEST(LookupTables, EveryEntryEqualsItsRule) {
    int undecided = 0;
    for (int i = 0; i < 4096; ++i) {
        const Exact s = Scaled(std::sin(2 * kPi * i / 4096), false);
        const Exact c = Scaled(std::cos(2 * kPi * i / 4096), false);
        // Each flag adds 0 or 1, so one index can raise the count by two.
        undecided += s.nearEdge + c.nearEdge;
        if (!s.nearEdge) {
            ASSERT_EQ(LUTSinCos::sin_table[i], RoundHalfAway(s.value)) << "sin " << i;
        }
        if (!c.nearEdge) {
            ASSERT_EQ(LUTSinCos::cos_table[i], RoundHalfAway(c.value)) << "cos " << i;
        }
    }
    for (int i = 0; i <= 1024; ++i) {
        // The 1025 entries cover -1 to 1 with both ends included, and index 512 is exactly 0.
        const long double ratio = (i - 512) / 512.0L;
        const Exact a = Scaled(std::acos(ratio), false);
        // Arcsine entries are truncated while arccosine entries are rounded: at index 0, -15707.96
        // becomes -15707 but 31415.93 becomes 31416.
        const Exact s = Scaled(std::asin(ratio), true);
        undecided += a.nearEdge + s.nearEdge;
        if (!a.nearEdge) {
            ASSERT_EQ(LUTAcos::table[i], RoundHalfAway(a.value)) << "acos " << i;
        }
        if (!s.nearEdge) {
            ASSERT_EQ(LUTAsin::table[i], static_cast<int32_t>(std::trunc(s.value))) << "asin " << i;
        }
    }
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const int32_t entry = LUTAtan2::table[y * 128 + x];
            // The origin has no direction, so its entry is fixed at 0 and checked apart from the
            // formula.
            if (x == 0 && y == 0) {
                ASSERT_EQ(entry, 0);
                continue;
            }
            const Exact t = Scaled(std::atan2(static_cast<long double>(y), static_cast<long double>(x)), false);
            undecided += t.nearEdge;
            if (!t.nearEdge) {
                ASSERT_EQ(entry, RoundHalfAway(t.value)) << "atan2 " << y << ", " << x;
            }
        }
    }
    // Exact halves and whole numbers: the entries that rounding alone decides.
    EXPECT_EQ(LUTSinCos::sin_table[0], 0);
    EXPECT_EQ(LUTSinCos::sin_table[1024], 10000);
    EXPECT_EQ(LUTSinCos::cos_table[2048], -10000);
    EXPECT_EQ(LUTSinCos::sin_table[1], 15);
    EXPECT_EQ(LUTAcos::table[0], 31416);
    EXPECT_EQ(LUTAsin::table[0], -15707);
    EXPECT_EQ(LUTAsin::table[1024], 15707);
    EXPECT_EQ(LUTAtan2::table[127 * 128 + 127], 7854);
    // Entries at exactly zero or a whole number are the only ones allowed near an edge.
    EXPECT_LE(undecided, 16);
}

TEST(LookupTables, PrimesAreThePrimesBelowTenThousand) {
    int index = 0;
    for (int n = 2; n < 10000; ++n) {
        bool prime = true;
        for (int d = 2; d * d <= n; ++d) {
            prime = prime && n % d != 0;
        }
        if (prime) {
            // The index advances only on a prime, so the table must be ascending and without gaps.
            ASSERT_EQ(PrimerLUT::primers[static_cast<size_t>(index++)], n);
        }
    }
    EXPECT_EQ(index, 1229);
    // Indices wrap in both directions: -1 reads the last prime and 1229 the first.
    EXPECT_EQ(PrimerLUT::GetPrimer(-1), 9973);
    EXPECT_EQ(PrimerLUT::GetPrimer(1229), 2);
    // The magnitude of the minimum needs 64 bits. Its remainder is 330, so the expected index is
    // 1229 - 330 = 899.
    EXPECT_EQ(PrimerLUT::GetPrimer(std::numeric_limits<int32_t>::min()), PrimerLUT::primers[1229 - 2147483648LL % 1229]);
}
