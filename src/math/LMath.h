#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "math/LFloat.h"
#include "math/LUT.h"

/// Scalar functions of the battle maths: table trigonometry, exact integer square roots, rounding and
/// clamping. The vector functions of the same family are in math/LMathVector.h.
namespace korvane::QMath::LMath {

inline constexpr LFloat PIHalf{true, 1571};
inline constexpr LFloat PI{true, 3142};
inline constexpr LFloat PI2{true, 6283};
inline constexpr LFloat Rad2Deg{true, static_cast<int32_t>(180000000LL / PI._val)};
// 0.017, not 0.01745. Every client in a battle must round alike, so this value is frozen.
inline constexpr LFloat Deg2Rad{true, PI._val / 180};

[[nodiscard]] constexpr LFloat Pi() noexcept {
    return PI;
}

namespace detail {
[[nodiscard]] constexpr int32_t SinCosIndex(LFloat a_radians) noexcept {
    // raw × NOM_MUL ÷ (1000 × 62832) with the fraction reduced by 16000: the same quotient, truncated
    // alike, from a smaller divisor.
    static_assert(LUTSinCos::NOM_MUL % 16000 == 0 && (1000LL * 62832) % 16000 == 0);
    const int64_t turns =
        static_cast<int64_t>(a_radians._val) * (LUTSinCos::NOM_MUL / 16000) / (1000LL * 62832 / 16000);
    return static_cast<int32_t>(turns & LUTSinCos::MASK);
}
/// A table's entries in thousandths: the lookup returns the raw value straight away.
[[nodiscard]] constexpr std::array<int32_t, LUTSinCos::COUNT> Thousandths(
    const std::array<int32_t, LUTSinCos::COUNT>& a_table) noexcept {
    std::array<int32_t, LUTSinCos::COUNT> result{};
    for (size_t i = 0; i < result.size(); ++i) {
        result[i] = a_table[i] / 10;
    }
    return result;
}
inline constexpr std::array<int32_t, LUTSinCos::COUNT> kSin = Thousandths(LUTSinCos::sin_table);
inline constexpr std::array<int32_t, LUTSinCos::COUNT> kCos = Thousandths(LUTSinCos::cos_table);
[[nodiscard]] constexpr int32_t ArcIndex(LFloat a_value) noexcept {
    const int64_t index = LUTAcos::HALF_COUNT + static_cast<int64_t>(a_value._val) * LUTAcos::HALF_COUNT / 1000;
    return static_cast<int32_t>(index < 0 ? 0 : (index > LUTAcos::COUNT ? LUTAcos::COUNT : index));
}
}  // namespace detail

[[nodiscard]] constexpr LFloat Sin(LFloat a_radians) noexcept {
    return LFloat::FromRaw(detail::kSin[static_cast<size_t>(detail::SinCosIndex(a_radians))]);
}
[[nodiscard]] constexpr LFloat Cos(LFloat a_radians) noexcept {
    return LFloat::FromRaw(detail::kCos[static_cast<size_t>(detail::SinCosIndex(a_radians))]);
}
constexpr void SinCos(LFloat& a_s, LFloat& a_c, LFloat a_radians) noexcept {
    const auto index = static_cast<size_t>(detail::SinCosIndex(a_radians));
    a_s = LFloat::FromRaw(detail::kSin[index]);
    a_c = LFloat::FromRaw(detail::kCos[index]);
}
/// Inputs beyond ±1 take the end entries.
[[nodiscard]] constexpr LFloat Acos(LFloat a_value) noexcept {
    return LFloat::FromRaw(LUTAcos::table[detail::ArcIndex(a_value)] / 10);
}
[[nodiscard]] constexpr LFloat Asin(LFloat a_value) noexcept {
    return LFloat::FromRaw(LUTAsin::table[detail::ArcIndex(a_value)] / 10);
}

/// Radians of the direction (x, y); any common scale of y and x gives the same result. The half turn of
/// the last two quadrants is 3.1416, while an axis on the negative x side answers PI (3.142).
[[nodiscard]] constexpr LFloat Atan2(int32_t a_y, int32_t a_x) noexcept {
    if (a_x == 0) {
        if (a_y > 0) {
            return PIHalf;
        }
        return a_y < 0 ? LFloat::FromRaw(-1571) : LFloat::zero;
    }
    if (a_y == 0) {
        return a_x > 0 ? LFloat::zero : PI;
    }
    const uint64_t ax = a_x < 0 ? 0ULL - static_cast<uint64_t>(static_cast<int64_t>(a_x)) : a_x;
    const uint64_t ay = a_y < 0 ? 0ULL - static_cast<uint64_t>(static_cast<int64_t>(a_y)) : a_y;
    const uint64_t m = ax > ay ? ax : ay;
    uint32_t ix = 0;
    uint32_t iy = 0;
    if (m < (1ULL << 24)) {
        // Same quotients as the 64-bit ones, on the cheaper 32-bit divider.
        ix = 127U * static_cast<uint32_t>(ax) / static_cast<uint32_t>(m);
        iy = 127U * static_cast<uint32_t>(ay) / static_cast<uint32_t>(m);
    } else {
        ix = static_cast<uint32_t>(127 * ax / m);
        iy = static_cast<uint32_t>(127 * ay / m);
    }
    const int32_t t = LUTAtan2::table[iy * LUTAtan2::DIM + ix];
    int32_t r = 0;
    if (a_x > 0) {
        r = a_y > 0 ? t : -t;
    } else {
        r = a_y > 0 ? 31416 - t : t - 31416;
    }
    return LFloat::FromRaw(r / 10);
}
[[nodiscard]] constexpr LFloat Atan2(LFloat a_y, LFloat a_x) noexcept {
    return Atan2(a_y._val, a_x._val);
}

/// ⌊√a⌋ by the binary digit method, two bits of the argument at a time.
[[nodiscard]] constexpr uint32_t Sqrt32Digits(uint32_t a_value) noexcept {
    uint32_t rem = 0;
    uint32_t q = 0;
    for (int shift = 30; shift >= 0; shift -= 2) {
        rem = (rem << 2) | ((a_value >> shift) & 3U);
        q <<= 1;
        if (rem > q) {
            rem -= q + 1;
            q += 2;
        }
    }
    return (q >> 1) & 0xFFFFU;
}
[[nodiscard]] constexpr uint64_t Sqrt64Digits(uint64_t a_value) noexcept {
    uint64_t rem = 0;
    uint64_t q = 0;
    for (int shift = 62; shift >= 0; shift -= 2) {
        rem = (rem << 2) | ((a_value >> shift) & 3U);
        q <<= 1;
        if (rem > q) {
            rem -= q + 1;
            q += 2;
        }
    }
    return q >> 1;
}

namespace detail {
/// ⌊√a⌋ for a 64-bit argument without the digit loop: a first root from the top bits, two Newton steps,
/// and a final correction, which makes the result exact. Integers only.
[[nodiscard]] constexpr uint32_t FastSqrt64(uint64_t a_value) noexcept;
}  // namespace detail

[[nodiscard]] constexpr uint32_t Sqrt32(uint32_t a_value) noexcept {
    return static_cast<uint32_t>(detail::FastSqrt64(a_value));
}
[[nodiscard]] constexpr uint64_t Sqrt64(uint64_t a_value) noexcept {
    return detail::FastSqrt64(a_value);
}

[[nodiscard]] constexpr int32_t Sqrt(int32_t a_value) noexcept {
    return a_value <= 0 ? 0 : static_cast<int32_t>(detail::FastSqrt64(static_cast<uint64_t>(a_value)));
}
[[nodiscard]] constexpr int32_t Sqrt(int64_t a_value) noexcept {
    return a_value <= 0 ? 0 : static_cast<int32_t>(detail::FastSqrt64(static_cast<uint64_t>(a_value)));
}
/// √2 gives 1.414, √0.001 gives 0.031.
[[nodiscard]] constexpr LFloat Sqrt(LFloat a_value) noexcept {
    if (a_value._val <= 0) {
        return LFloat::zero;
    }
    return LFloat::FromRaw(Sqrt(static_cast<int64_t>(a_value._val) * 1000));
}
[[nodiscard]] constexpr LFloat Sqr(LFloat a_value) noexcept {
    return LFloat::FromRaw(wrap::Low32(wrap::Wide(a_value._val, a_value._val) / 1000));
}

[[nodiscard]] constexpr int32_t Clamp(int32_t a_value, int32_t a_min, int32_t a_max) noexcept {
    return a_value < a_min ? a_min : (a_value > a_max ? a_max : a_value);
}
[[nodiscard]] constexpr int64_t Clamp(int64_t a_value, int64_t a_min, int64_t a_max) noexcept {
    return a_value < a_min ? a_min : (a_value > a_max ? a_max : a_value);
}
[[nodiscard]] constexpr LFloat Clamp(LFloat a_value, LFloat a_min, LFloat a_max) noexcept {
    return a_value._val < a_min._val ? a_min : (a_value._val > a_max._val ? a_max : a_value);
}
[[nodiscard]] constexpr LFloat Clamp01(LFloat a_value) noexcept {
    return Clamp(a_value, LFloat::zero, LFloat::one);
}
[[nodiscard]] constexpr bool SameSign(LFloat a, LFloat b) noexcept {
    return wrap::Wide(a._val, b._val) > 0;
}

[[nodiscard]] constexpr int32_t Abs(int32_t a_value) noexcept {
    return a_value < 0 ? wrap::Neg(a_value) : a_value;
}
[[nodiscard]] constexpr int64_t Abs(int64_t a_value) noexcept {
    return a_value < 0 ? wrap::Sub64(0, a_value) : a_value;
}
[[nodiscard]] constexpr LFloat Abs(LFloat a_value) noexcept {
    return a_value._val < 0 ? LFloat::FromRaw(wrap::Neg(a_value._val)) : a_value;
}
[[nodiscard]] constexpr int32_t Sign(LFloat a_value) noexcept {
    return a_value._val < 0 ? -1 : (a_value._val > 0);
}

/// The nearest whole number; exact halves go toward zero (1.5 gives 1.0, -1.5 gives -1.0).
[[nodiscard]] constexpr LFloat Round(LFloat a_value) noexcept {
    const int32_t raw = a_value._val;
    if (raw > 0) {
        const int32_t q = raw / 1000;
        const int32_t m = raw - 1000 * q;
        return LFloat::FromRaw(m > 500 ? wrap::Add(1000 * q, 1000) : 1000 * q);
    }
    const int32_t n = wrap::Neg(raw);
    const int32_t m = n % 1000;
    const int32_t result = wrap::Add(raw, m);
    return LFloat::FromRaw(m > 500 ? wrap::Sub(result, 1000) : result);
}

[[nodiscard]] constexpr int32_t Max(int32_t a, int32_t b) noexcept {
    return a > b ? a : b;
}
[[nodiscard]] constexpr int32_t Min(int32_t a, int32_t b) noexcept {
    return a < b ? a : b;
}
[[nodiscard]] constexpr int64_t Max(int64_t a, int64_t b) noexcept {
    return a > b ? a : b;
}
[[nodiscard]] constexpr int64_t Min(int64_t a, int64_t b) noexcept {
    return a < b ? a : b;
}
[[nodiscard]] constexpr LFloat Max(LFloat a, LFloat b) noexcept {
    return LFloat::FromRaw(a._val > b._val ? a._val : b._val);
}
[[nodiscard]] constexpr LFloat Min(LFloat a, LFloat b) noexcept {
    return LFloat::FromRaw(a._val < b._val ? a._val : b._val);
}
[[nodiscard]] constexpr int32_t Max(std::span<const int32_t> a_values) noexcept {
    if (a_values.empty()) {
        return 0;
    }
    int32_t best = a_values[0];
    for (const int32_t value : a_values) {
        best = value > best ? value : best;
    }
    return best;
}
[[nodiscard]] constexpr int32_t Min(std::span<const int32_t> a_values) noexcept {
    if (a_values.empty()) {
        return 0;
    }
    int32_t best = a_values[0];
    for (const int32_t value : a_values) {
        best = value < best ? value : best;
    }
    return best;
}
/// The first element with the largest raw value, itself (its flag included).
[[nodiscard]] constexpr LFloat Max(std::span<const LFloat> a_values) noexcept {
    if (a_values.empty()) {
        return LFloat::zero;
    }
    LFloat best = a_values[0];
    for (const LFloat value : a_values) {
        best = value._val > best._val ? value : best;
    }
    return best;
}
[[nodiscard]] constexpr LFloat Min(std::span<const LFloat> a_values) noexcept {
    if (a_values.empty()) {
        return LFloat::zero;
    }
    LFloat best = a_values[0];
    for (const LFloat value : a_values) {
        best = value._val < best._val ? value : best;
    }
    return best;
}

[[nodiscard]] constexpr int32_t FloorToInt(LFloat a_value) noexcept {
    return (a_value._val < 0 ? wrap::Sub(a_value._val, 999) : a_value._val) / 1000;
}
[[nodiscard]] constexpr int32_t CeilToInt(LFloat a_value) noexcept {
    return a_value.Ceil();
}

[[nodiscard]] constexpr LFloat ToLFloat(float a_value) noexcept {
    return LFloat::FromRaw(wrap::Truncate32(static_cast<double>(a_value * 1000.0f)));
}
[[nodiscard]] constexpr LFloat ToLFloat(int32_t a_value) noexcept {
    return LFloat::FromRaw(wrap::Mul(a_value, 1000));
}
[[nodiscard]] constexpr LFloat ToLFloat(int64_t a_value) noexcept {
    return ToLFloat(wrap::Low32(a_value));
}

/// f is not clamped.
[[nodiscard]] constexpr LFloat Lerp(LFloat a, LFloat b, LFloat a_f) noexcept {
    return LFloat::FromRaw(wrap::Add(a._val, wrap::Low32(wrap::Wide(a_f._val, wrap::Sub(b._val, a._val)) / 1000)));
}
[[nodiscard]] constexpr LFloat InverseLerp(LFloat a, LFloat b, LFloat a_value) {
    if (a._val == b._val) {
        return LFloat::zero;
    }
    return Clamp01((a_value - a) / (b - a));
}

[[nodiscard]] constexpr bool IsPowerOfTwo(int32_t a_x) noexcept {
    return (a_x & wrap::Sub(a_x, 1)) == 0;
}
/// 0 gives 0, 1 gives 1, 5 gives 8.
[[nodiscard]] constexpr int32_t CeilPowerOfTwo(int32_t a_x) noexcept {
    int32_t v = wrap::Sub(a_x, 1);
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return wrap::Add(v, 1);
}

[[nodiscard]] constexpr LFloat Vector2DistanceSquare(LFloat a_x1, LFloat a_y1, LFloat a_x2, LFloat a_y2) noexcept {
    const int32_t dx = wrap::Sub(a_x1._val, a_x2._val);
    const int32_t dy = wrap::Sub(a_y1._val, a_y2._val);
    return LFloat::FromRaw(wrap::Add(wrap::Low32(wrap::Wide(dx, dx) / 1000), wrap::Low32(wrap::Wide(dy, dy) / 1000)));
}
[[nodiscard]] constexpr int32_t Vector2DistanceSquare(int32_t a_x1, int32_t a_y1, int32_t a_x2, int32_t a_y2) noexcept {
    const int32_t dx = wrap::Sub(a_x1, a_x2);
    const int32_t dy = wrap::Sub(a_y1, a_y2);
    return wrap::Add(wrap::Mul(dx, dx), wrap::Mul(dy, dy));
}
[[nodiscard]] constexpr int32_t GetMul2LFloat(LFloat a, LFloat b) noexcept {
    return wrap::Low32(wrap::Wide(a._val, b._val) / 1000);
}
/// Points on an edge are outside.
[[nodiscard]] constexpr bool IsInRect(float a_x, float a_z, float a_xMin, float a_xMax, float a_zMin,
                                      float a_zMax) noexcept {
    return a_x > a_xMin && a_x < a_xMax && a_z > a_zMin && a_z < a_zMax;
}
/// The whole-number centre of the 1.0-wide cell holding a, cells centred on whole numbers: 0.5 gives 1.0,
/// -0.5 gives 0.
[[nodiscard]] constexpr LFloat GetCenterPosition(LFloat a_value) noexcept {
    return LFloat::FromRaw(wrap::Mul(1000, FloorToInt((a_value + LFloat::half) / LFloat::one)));
}
/// The index of that cell for a raw coordinate.
[[nodiscard]] constexpr int32_t GetCenterPosition(int32_t a_value) noexcept {
    return FloorToInt(LFloat::FromRaw(wrap::Add(a_value, 500)));
}

namespace detail {
/// 2^30 / √v for v = (i + 0.5) / 256, i = 64 … 255: first guesses of the reciprocal root, nine bits good.
constexpr std::array<uint32_t, 192> ReciprocalRootSeeds() {
    std::array<uint32_t, 192> seeds{};
    for (uint64_t i = 64; i < 256; ++i) {
        // √(2^61 / (2i + 1)) × 16 = 2^30 / √((i + 0.5) / 256).
        seeds[i - 64] = static_cast<uint32_t>(Sqrt64Digits((1ULL << 61) / (2 * i + 1)) * 16);
    }
    return seeds;
}
inline constexpr std::array<uint32_t, 192> kReciprocalRootSeeds = ReciprocalRootSeeds();

constexpr uint32_t FastSqrt64(uint64_t a_value) noexcept {
    if (a_value == 0) {
        return 0;
    }
    // Shift by an even count so that the top pair of bits is not 00: m = a × 4^k lies in [2^62, 2^64).
    const int k = std::countl_zero(a_value) / 2;
    const uint64_t m = a_value << (2 * k);
    const uint64_t x = m >> 32;
    // y ≈ 2^30 / √(x / 2^32), from a table guess and two Newton steps y ← y (3 − u y²) / 2.
    uint64_t y = kReciprocalRootSeeds[(x >> 24) - 64];
    for (int step = 0; step < 2; ++step) {
        const uint64_t yy = (y * y) >> 30;
        const uint64_t uyy = (x * yy) >> 32;
        y = (y * ((3ULL << 30) - uyy)) >> 31;
    }
    // √m ≈ x × y / 2^30, good to a few units; the root of a is that over 2^k, then made exact.
    uint64_t root = ((x * y) >> 30) >> k;
    if (root > 0xFFFFFFFFULL) {
        root = 0xFFFFFFFFULL;
    }
    while (root * root > a_value) {
        --root;
    }
    while (root < 0xFFFFFFFFULL && (root + 1) * (root + 1) <= a_value) {
        ++root;
    }
    return static_cast<uint32_t>(root);
}
}  // namespace detail

}  // namespace korvane::QMath::LMath
