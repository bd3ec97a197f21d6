#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

/// Integer steps of the battle maths with the widths peers use: sums and products wrap in two's
/// complement, quotients truncate toward zero. Written through unsigned arithmetic so that a wrap is
/// defined behaviour, never an overflow the optimiser may assume away.
namespace korvane::QMath::wrap {

[[nodiscard]] constexpr int32_t Low32(int64_t a_value) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a_value)));
}
[[nodiscard]] constexpr int32_t Add(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr int32_t Sub(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr int32_t Mul(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr int32_t Neg(int32_t a) noexcept { return Sub(0, a); }

[[nodiscard]] constexpr int64_t Add64(int64_t a, int64_t b) noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
[[nodiscard]] constexpr int64_t Sub64(int64_t a, int64_t b) noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
[[nodiscard]] constexpr int64_t Mul64(int64_t a, int64_t b) noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/// The full product of two 32-bit values; it always fits in 64 bits.
[[nodiscard]] constexpr int64_t Wide(int32_t a, int32_t b) noexcept {
    return static_cast<int64_t>(a) * static_cast<int64_t>(b);
}

[[noreturn]] inline void ThrowDivideByZero() { throw std::domain_error("fixed-point division by zero"); }

/// a / b truncated toward zero; the most negative value divided by -1 wraps to itself.
[[nodiscard]] constexpr int32_t Div(int32_t a, int32_t b) {
    if (b == 0) {
        ThrowDivideByZero();
    }
    if (b == -1) {
        return Neg(a);
    }
    return a / b;
}
[[nodiscard]] constexpr int64_t Div64(int64_t a, int64_t b) {
    if (b == 0) {
        ThrowDivideByZero();
    }
    if (b == -1) {
        return Sub64(0, a);
    }
    return a / b;
}
/// The remainder that goes with Div: the sign of the dividend, and 0 for the most negative value by -1.
[[nodiscard]] constexpr int32_t Rem(int32_t a, int32_t b) {
    if (b == 0) {
        ThrowDivideByZero();
    }
    if (b == -1) {
        return 0;
    }
    return a % b;
}
[[nodiscard]] constexpr int64_t Rem64(int64_t a, int64_t b) {
    if (b == 0) {
        ThrowDivideByZero();
    }
    if (b == -1) {
        return 0;
    }
    return a % b;
}

/// Float to integer truncated toward zero. A NaN, or a value whose truncation does not fit in 64 bits,
/// gives 0 on every processor (the processors themselves disagree on what such a cast yields).
[[nodiscard]] constexpr int64_t Truncate64(double a_value) noexcept {
    if (!(a_value > -9223372036854775808.0 && a_value < 9223372036854775808.0)) {
        return 0;
    }
    return static_cast<int64_t>(a_value);
}
/// As Truncate64, for a result that must fit in 32 bits.
[[nodiscard]] constexpr int32_t Truncate32(double a_value) noexcept {
    if (!(a_value > -2147483649.0 && a_value < 2147483648.0)) {
        return 0;
    }
    return static_cast<int32_t>(a_value);
}

}  // namespace korvane::QMath::wrap
