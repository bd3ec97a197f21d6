#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "math/Wrap.h"

namespace korvane::QMath {

/// The battle's number: a signed 32-bit count of thousandths. Every client of a lock-step battle must
/// reach the same bits, so each operation fixes its widths and roundings: a product or quotient of two
/// values goes through 64 bits and truncates toward zero, sums wrap at 32 bits.
///
/// `_raw` is carried for the scripts, which copy whole values; no operation here reads it.
struct LFloat {
    int32_t _val = 0;
    bool _raw = true;

    static constexpr int32_t Precision = 1000;
    static constexpr int32_t HalfPrecision = 500;
    static constexpr float PrecisionFactor = 0.001f;

    static const LFloat zero;
    static const LFloat one;
    static const LFloat negOne;
    static const LFloat half;
    // Scripts see these two as FLT_MAX and FLT_MIN; in C++ the C library's macros own those spellings.
    static const LFloat FltMax;
    static const LFloat FltMin;  // the most negative value, not the smallest positive one
    static const LFloat EPSILON;
    static const LFloat INTERVAL_EPSI_LON;
    static const LFloat MaxValue;
    static const LFloat MinValue;

    constexpr LFloat() noexcept = default;
    constexpr LFloat(bool a_isUseRawVal, int32_t a_rawVal) noexcept : _val(a_rawVal), _raw(a_isUseRawVal) {}
    constexpr LFloat(bool a_isUseRawVal, int64_t a_rawVal) noexcept
        : _val(wrap::Low32(a_rawVal)), _raw(a_isUseRawVal) {}
    constexpr LFloat(int32_t a_val) noexcept : _val(wrap::Mul(a_val, Precision)) {}
    constexpr explicit LFloat(int64_t a_val) noexcept : _val(wrap::Low32(wrap::Mul64(a_val, Precision))) {}
    /// The thousandfold is formed in single precision, then truncated.
    constexpr explicit LFloat(float a_val) noexcept : _val(wrap::Low32(wrap::Truncate64(a_val * 1000.0f))) {}
    constexpr explicit LFloat(double a_val) noexcept : _val(wrap::Low32(wrap::Truncate64(a_val * 1000.0))) {}

    [[nodiscard]] static constexpr LFloat FromRaw(int32_t a_raw) noexcept { return LFloat(true, a_raw); }

    [[nodiscard]] constexpr int32_t ToInt() const noexcept { return _val / Precision; }
    [[nodiscard]] constexpr int64_t ToLong() const noexcept { return _val / Precision; }
    [[nodiscard]] constexpr float ToFloat() const noexcept { return static_cast<float>(_val) * PrecisionFactor; }
    [[nodiscard]] constexpr double ToDouble() const noexcept { return static_cast<double>(_val) * 0.001; }
    [[nodiscard]] constexpr int32_t Floor() const noexcept {
        const int32_t q = _val / Precision;
        return (_val % Precision < 0) ? q - 1 : q;
    }
    [[nodiscard]] constexpr int32_t Ceil() const noexcept {
        const int32_t q = _val / Precision;
        return (_val % Precision > 0) ? q + 1 : q;
    }

    constexpr explicit operator int32_t() const noexcept { return ToInt(); }
    constexpr explicit operator int64_t() const noexcept { return ToLong(); }
    constexpr explicit operator int16_t() const noexcept {
        return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(ToInt())));
    }
    constexpr explicit operator float() const noexcept { return ToFloat(); }
    constexpr explicit operator double() const noexcept { return ToDouble(); }

    /// The single-precision value in the general format, seven significant digits: "1.5", "-0.001",
    /// "1E+07". The same text on every machine, whatever its locale.
    [[nodiscard]] std::string ToString() const {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, ToFloat(), std::chars_format::general, 7).ptr;
        std::string result(text, end);
        for (char& c : result) {
            c = c == 'e' ? 'E' : c;
        }
        return result;
    }

    [[nodiscard]] constexpr bool Equals(LFloat a_other) const noexcept { return _val == a_other._val; }
    [[nodiscard]] constexpr int32_t CompareTo(LFloat a_other) const noexcept {
        return _val < a_other._val ? -1 : (_val > a_other._val ? 1 : 0);
    }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept { return _val; }

    friend constexpr LFloat operator+(LFloat a, LFloat b) noexcept { return FromRaw(wrap::Add(a._val, b._val)); }
    friend constexpr LFloat operator-(LFloat a, LFloat b) noexcept { return FromRaw(wrap::Sub(a._val, b._val)); }
    friend constexpr LFloat operator*(LFloat a, LFloat b) noexcept {
        return FromRaw(wrap::Low32(wrap::Wide(a._val, b._val) / Precision));
    }
    friend constexpr LFloat operator/(LFloat a, LFloat b) {
        if (b._val == 0) {
            wrap::ThrowDivideByZero();
        }
        return FromRaw(wrap::Low32(static_cast<int64_t>(a._val) * Precision / b._val));
    }
    friend constexpr LFloat operator-(LFloat a) noexcept { return FromRaw(wrap::Neg(a._val)); }

    friend constexpr LFloat operator+(LFloat a, int32_t n) noexcept {
        return FromRaw(wrap::Add(a._val, wrap::Mul(n, Precision)));
    }
    friend constexpr LFloat operator-(LFloat a, int32_t n) noexcept {
        return FromRaw(wrap::Sub(a._val, wrap::Mul(n, Precision)));
    }
    friend constexpr LFloat operator+(int32_t n, LFloat a) noexcept {
        return FromRaw(wrap::Add(wrap::Mul(n, Precision), a._val));
    }
    friend constexpr LFloat operator-(int32_t n, LFloat a) noexcept {
        return FromRaw(wrap::Sub(wrap::Mul(n, Precision), a._val));
    }
    // A whole-number factor or divisor applies to the raw value as it stands: no rescaling.
    friend constexpr LFloat operator*(LFloat a, int32_t n) noexcept { return FromRaw(wrap::Mul(a._val, n)); }
    friend constexpr LFloat operator*(int32_t n, LFloat a) noexcept { return FromRaw(wrap::Mul(n, a._val)); }
    friend constexpr LFloat operator/(LFloat a, int32_t n) { return FromRaw(wrap::Div(a._val, n)); }
    friend constexpr LFloat operator/(int32_t n, LFloat a) {
        if (a._val == 0) {
            wrap::ThrowDivideByZero();
        }
        return FromRaw(wrap::Low32(static_cast<int64_t>(n) * 1000000 / a._val));
    }

    constexpr LFloat& operator+=(LFloat b) noexcept { return *this = *this + b; }
    constexpr LFloat& operator-=(LFloat b) noexcept { return *this = *this - b; }
    constexpr LFloat& operator*=(LFloat b) noexcept { return *this = *this * b; }
    constexpr LFloat& operator/=(LFloat b) { return *this = *this / b; }

    friend constexpr bool operator==(LFloat a, LFloat b) noexcept { return a._val == b._val; }
    friend constexpr auto operator<=>(LFloat a, LFloat b) noexcept { return a._val <=> b._val; }
    friend constexpr bool operator==(LFloat a, int32_t n) noexcept { return a._val == wrap::Mul(n, Precision); }
    friend constexpr auto operator<=>(LFloat a, int32_t n) noexcept { return a._val <=> wrap::Mul(n, Precision); }
};

inline constexpr LFloat LFloat::zero{true, 0};
inline constexpr LFloat LFloat::one{true, 1000};
inline constexpr LFloat LFloat::negOne{true, -1000};
inline constexpr LFloat LFloat::half{true, 500};
inline constexpr LFloat LFloat::FltMax{true, std::numeric_limits<int32_t>::max()};
inline constexpr LFloat LFloat::FltMin{true, std::numeric_limits<int32_t>::min()};
inline constexpr LFloat LFloat::EPSILON{true, 1};
inline constexpr LFloat LFloat::INTERVAL_EPSI_LON{true, 1};
inline constexpr LFloat LFloat::MaxValue{true, std::numeric_limits<int32_t>::max()};
inline constexpr LFloat LFloat::MinValue{true, std::numeric_limits<int32_t>::min()};

}  // namespace korvane::QMath
