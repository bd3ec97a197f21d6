/*
 * Drives the fixed-point operations with raw values at the edges of the 32-bit range. EdgeValues
 * supplies 16 chosen and 24 pseudo-random operands, and the test crosses them into 1600 pairs.
 * Where a result is checked, the expected value is worked out in 64 bits and cut by Low. The calls
 * cast to void are only executed, so they matter for what they trap or throw and not for what they
 * return.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "math/QMath.h"

using namespace korvane::QMath;

namespace {
/// Raw values at and around every edge of the 32-bit range, and some in between.
std::vector<int32_t> EdgeValues() {
    // The values 999, 1000 and 1001 straddle one whole unit, and 46341 is the first integer whose
    // square, 2147488281, exceeds the 32-bit maximum.
    std::vector<int32_t> values{std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::min() + 1,
                                -1000000,
                                -1001,
                                -1000,
                                -999,
                                -1,
                                0,
                                1,
                                999,
                                1000,
                                1001,
                                46341,
                                1000000,
                                std::numeric_limits<int32_t>::max() - 1,
                                std::numeric_limits<int32_t>::max()};
    // A fixed seed makes the extra operands identical on each run, so a failing pair can be
    // reproduced.
    std::mt19937 random(17);
    for (int i = 0; i < 24; ++i) {
        values.push_back(static_cast<int32_t>(random()));
    }
    return values;
}

/// The low 32 bits of a 64-bit value, from modular arithmetic alone.
int32_t Low(int64_t a_value) {
    // Going through unsigned types reduces modulo 2^32 without signed overflow: 3000000000 becomes
    // -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a_value)));
}
}  // namespace

// Run under the sanitizers, this shows that no input makes an operation undefined: every sum and
// product wraps, every zero divisor is an error, every float conversion has one result.
TEST(ExtremeValues, EveryOperationWrapsOrFailsCleanly) {
    const std::vector<int32_t> values = EdgeValues();
    for (const int32_t a : values) {
        const LFloat x = LFloat::FromRaw(a);
        // The negation is done in 64 bits because the minimum has no 32-bit opposite. Its
        // magnitude 2147483648 wraps back to the minimum, so Abs of that one input stays negative.
        EXPECT_EQ(LMath::Abs(x)._val, a < 0 ? Low(-static_cast<int64_t>(a)) : a);
        (void)LMath::Round(x);
        (void)LMath::FloorToInt(x);
        (void)LMath::CeilToInt(x);
        (void)LMath::Sqrt(x);
        (void)LMath::Sin(x);
        (void)LMath::Acos(x);
        (void)LMath::GetCenterPosition(x);
        (void)LMath::GetCenterPosition(a);
        (void)LMath::CeilPowerOfTwo(a);
        (void)LFloat(static_cast<int64_t>(a) * 4000000);
        (void)static_cast<int16_t>(x);
        (void)x.ToString();
        for (const int32_t b : values) {
            const LFloat y = LFloat::FromRaw(b);
            EXPECT_EQ((x + y)._val, Low(static_cast<int64_t>(a) + b));
            EXPECT_EQ((x - y)._val, Low(static_cast<int64_t>(a) - b));
            // The full product is divided by 1000 before the cut to 32 bits. Cutting first would
            // lose the high bits that the division still needs.
            EXPECT_EQ((x * y)._val, Low(static_cast<int64_t>(a) * b / 1000));
            // A plain integer factor carries no scale, so nothing is divided out here.
            EXPECT_EQ((x * b)._val, Low(static_cast<int64_t>(a) * b));
            // A plain integer addend is first scaled to raw units, which can itself wrap: the
            // 32-bit maximum times 1000 keeps -1000.
            EXPECT_EQ((x + b)._val,
                      Low(static_cast<int64_t>(a) + static_cast<int64_t>(Low(static_cast<int64_t>(b) * 1000))));
            if (b == 0) {
                EXPECT_THROW((void)(x / y), std::domain_error);
                EXPECT_THROW((void)(x / b), std::domain_error);
                EXPECT_THROW((void)(a / y), std::domain_error);
            } else {
                EXPECT_EQ((x / y)._val, Low(static_cast<int64_t>(a) * 1000 / b));
                // The case of -1 is split off because the minimum divided by -1 would overflow in
                // the expectation itself.
                EXPECT_EQ((x / b)._val, b == -1 ? Low(-static_cast<int64_t>(a)) : a / b);
                // The integer is scaled twice, once to become raw and once to keep the quotient in
                // thousandths. Even the minimum times 1000000 fits in 64 bits.
                EXPECT_EQ((a / y)._val, Low(static_cast<int64_t>(a) * 1000000 / b));
            }
            (void)LMath::Atan2(a, b);
            (void)LMath::Lerp(x, y, LFloat::FromRaw(a ^ b));
            (void)LMath::Vector2DistanceSquare(x, y, y, x);
            (void)LMath::Vector2DistanceSquare(a, b, b, a);
            (void)LMathExtension::GetAngle(x, y);
            const LVector3 v{true, a, b, a};
            const LVector2 w{true, b, a};
            (void)v.GetMagnitude();
            (void)v.GetSqrMagnitude();
            (void)LVector3::Dot(v, v);
            (void)LVector3::Cross(v, LVector3(true, b, a, b));
            (void)(v * y);
            (void)(v * v);
            (void)w.GetMagnitude();
            (void)w.Rotate(y);
            (void)LVector2::Rotate(w, 3);
            (void)LVector3Int(a, b, a).GetMagnitude();
            (void)LVector3Int(a, b, a).GetHashCode();
            (void)LVector2Int(a, b).GetHashCode();
            (void)korvane::Vector3Int(a, b, a).Square();
            (void)(korvane::Vector3Int(a, b, a) * b);
            int32_t index = a;
            (void)HashCodeExtension::GetHash(w, index);
            (void)LQuaternion(a, b, a, b).GetHashCode();
            (void)LRect(x, y, y, x).GetHashCode();
            // The unary plus turns each lambda into a plain function pointer, giving the list one
            // element type. Each call has its own try, so a throw from one does not skip the
            // others.
            for (const auto& call :
                 {+[](LVector3 u) { return u.GetNormalized(); }, +[](LVector3 u) { return u.Normalize(); },
                  +[](LVector3 u) { return u.RotateY(LFloat(30)); }}) {
                try {
                    (void)call(v);
                } catch (const std::domain_error&) {
                    // A length whose square wrapped to nothing divides by zero: an error, not a trap.
                }
            }
            try {
                (void)(v / y);
                (void)(w / b);
                LVector2 copy = w;
                copy.Normalize();
            } catch (const std::domain_error&) {
                // A zero divisor, or a length whose square wrapped to nothing.
            }
        }
    }
    // Besides the non-finite inputs, 3e38f is finite but its thousandfold overflows a float to
    // infinity. 2147483.5f scales to 2147483500, which a float can only hold as 2147483520, still
    // inside the 32-bit range.
    const float strange[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             3e38f,
                             -3e38f,
                             2147483.5f,
                             -2147483.7f};
    for (const float f : strange) {
        (void)LFloat(f);
        (void)LFloat(static_cast<double>(f));
        (void)LMath::ToLFloat(f);
        (void)korvane::Vector3Int::FromVector3({f, f, f});
    }
    EXPECT_EQ(LFloat(std::numeric_limits<double>::quiet_NaN())._val, 0);
    EXPECT_EQ(LMath::ToLFloat(3e38f)._val, 0);
    // The thousandfold is a float, then a 64-bit integer cut to its low 32 bits.
    EXPECT_EQ(LFloat(2147483.5f)._val, 2147483520);
    // 3000000000 fits in 64 bits, so it wraps to -1294967296 instead of becoming 0 as NaN does.
    EXPECT_EQ(LFloat(3e6f)._val, Low(3000000000));
}
