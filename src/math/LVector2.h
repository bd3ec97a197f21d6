/*
 * Provides 2D fixed-point arithmetic on two 32-bit integers that count thousandths. Products and
 * squares are mostly formed in 64 bits and then divided by 1000, which brings them back to
 * thousandths. Vectors convert implicitly to and from LVector3 on the x and y axes, while
 * GetToInt3 lays them on the ground plane. Constructors differ by argument type: a leading flag
 * means raw values, plain integers mean whole units, and LFloat values are taken as they are.
 */
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "math/LVector3.h"

namespace korvane::QMath {

/// A 2D point or direction in raw thousandths.
struct LVector2 {
    // Thousandths: 1500 stands for 1.5. LRect compares these raw values directly.
    int32_t _x = 0;
    int32_t _y = 0;

    static const LVector2 zero;
    static const LVector2 one;
    static const LVector2 half;
    static const LVector2 up;
    static const LVector2 down;
    static const LVector2 right;
    static const LVector2 left;
    /// Four 2×2 matrices, row by row, for 0, 90, 180 and 270 degrees clockwise.
    static constexpr std::array<int32_t, 16> Rotations{1, 0, 0, 1, 0, 1, -1, 0, -1, 0, 0, -1, 0, -1, 1, 0};
    // Counts of quarter turns for the integer Rotate; 4 reduces to 0 and leaves the vector
    // unchanged.
    static constexpr int32_t ROTATE_CW_90 = 1;
    static constexpr int32_t ROTATE_CW_180 = 2;
    static constexpr int32_t ROTATE_CW_270 = 3;
    static constexpr int32_t ROTATE_CW_360 = 4;

    constexpr LVector2() noexcept = default;
    /// Raw components; the flag is not kept.
    constexpr LVector2(bool, int32_t a_x, int32_t a_y) noexcept : _x(a_x), _y(a_y) {}
    constexpr LVector2(LFloat a_x, LFloat a_y) noexcept : _x(a_x._val), _y(a_y._val) {}
    /// Whole units.
    constexpr LVector2(int32_t a_x, int32_t a_y) noexcept : _x(wrap::Mul(a_x, 1000)), _y(wrap::Mul(a_y, 1000)) {}
    /// Keeps x and y and drops z.
    constexpr LVector2(const LVector3& a_vector) noexcept : _x(a_vector._x), _y(a_vector._y) {}
    // Implicit, and it puts y on the y axis with z = 0, unlike GetToInt3, which puts y on z.
    constexpr operator LVector3() const noexcept { return {true, _x, _y, 0}; }

    [[nodiscard]] constexpr LFloat GetX() const noexcept { return LFloat::FromRaw(_x); }
    [[nodiscard]] constexpr LFloat GetY() const noexcept { return LFloat::FromRaw(_y); }
    constexpr void SetX(LFloat a_value) noexcept { _x = a_value._val; }
    constexpr void SetY(LFloat a_value) noexcept { _y = a_value._val; }

    /// Quarter turns clockwise; r must not be negative.
    [[nodiscard]] static constexpr LVector2 Rotate(const LVector2& a_v, int32_t a_r) {
        // The remainder by 4, so 5 turns act as 1. A negative count keeps its sign and throws,
        // except for multiples of 4, which give 0.
        const int32_t k = a_r - 4 * (a_r / 4);
        if (k < 0) {
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
        // Each matrix takes four entries, so turn k starts at 4 × k. For k = 1 the rows are (0, 1)
        // and (-1, 0), which send (1, 0) to (0, -1). The entries are plain 0 and ±1, so nothing is
        // rescaled or rounded.
        const int32_t* m = &Rotations[static_cast<size_t>(4 * k)];
        return {true, wrap::Add(wrap::Mul(m[0], a_v._x), wrap::Mul(m[1], a_v._y)),
                wrap::Add(wrap::Mul(m[2], a_v._x), wrap::Mul(m[3], a_v._y))};
    }
    /// Turned counter-clockwise by degrees, with the battle's 0.017 radians a degree: (1, 0) by 90 gives
    /// (0.041, 0.999).
    [[nodiscard]] constexpr LVector2 Rotate(LFloat a_degree) const noexcept {
        LFloat s;
        LFloat c;
        // The sine comes first in the output arguments. This overload turns the opposite way from
        // the integer one and takes degrees, so the argument's type changes the meaning of the
        // call.
        LMath::SinCos(s, c, LMath::Deg2Rad * a_degree);
        const LFloat x = GetX();
        const LFloat y = GetY();
        return {x * c - y * s, x * s + y * c};
    }

    [[nodiscard]] static constexpr LVector2 Min(const LVector2& a, const LVector2& b) noexcept {
        return {true, a._x < b._x ? a._x : b._x, a._y < b._y ? a._y : b._y};
    }
    [[nodiscard]] static constexpr LVector2 Max(const LVector2& a, const LVector2& b) noexcept {
        return {true, a._x > b._x ? a._x : b._x, a._y > b._y ? a._y : b._y};
    }
    // Overwrites this vector component by component; the static form with two arguments returns a
    // new one.
    constexpr void Min(const LVector2& a_other) noexcept { *this = Min(*this, a_other); }
    constexpr void Max(const LVector2& a_other) noexcept { *this = Max(*this, a_other); }

    /// Scales this vector to length 1.0 in place; the zero vector stays zero.
    constexpr void Normalize() {
        // The factor 100 gives the integer root more digits. Raw (1, 1) becomes (100, 100) with a
        // root of 141 and yields 709 per component; unscaled, the root of 2 would be 1 and yield
        // 1000. The product fits 32 bits only while a raw component stays within ±21474836.
        const int32_t ax = wrap::Mul(_x, 100);
        const int32_t ay = wrap::Mul(_y, 100);
        const int64_t s = wrap::Add64(wrap::Wide(ax, ax), wrap::Wide(ay, ay));
        // Leaves before the division, where len would be 0.
        if (s == 0) {
            return;
        }
        const int32_t len = LMath::Sqrt(s);
        // ax and len both carry the factor 100, so it cancels, and the 1000 makes the result
        // thousandths. That product needs 64 bits.
        _x = wrap::Low32(wrap::Div64(static_cast<int64_t>(ax) * 1000, len));
        _y = wrap::Low32(wrap::Div64(static_cast<int64_t>(ay) * 1000, len));
    }
    [[nodiscard]] constexpr LVector2 GetNormalized() const {
        LVector2 copy = *this;
        copy.Normalize();
        return copy;
    }
    // In millionths and not scaled back: (3, 4) gives 25000000. Comparing two of these values
    // avoids both the root and the narrowing in GetSqrMagnitude.
    [[nodiscard]] constexpr int64_t GetRawSqrMagnitude() const noexcept {
        return wrap::Add64(wrap::Wide(_x, _x), wrap::Wide(_y, _y));
    }
    [[nodiscard]] constexpr LFloat GetSqrMagnitude() const noexcept {
        // The result fits 32 bits only for lengths up to about 1465 units, whose square is near
        // 2147483.
        return LFloat::FromRaw(wrap::Low32(GetRawSqrMagnitude() / 1000));
    }
    [[nodiscard]] constexpr LFloat GetMagnitude() const noexcept {
        // The root of millionths is already thousandths, so no rescaling is needed: 25000000 gives
        // 5000, or 5.0.
        return LFloat::FromRaw(LMath::Sqrt(GetRawSqrMagnitude()));
    }
    /// Laid on the ground plane: (x, 0, y).
    [[nodiscard]] constexpr LVector3 GetToInt3() const noexcept { return {true, _x, 0, _y}; }

    [[nodiscard]] constexpr LFloat operator[](int32_t a_index) const {
        if (a_index == 0) {
            return GetX();
        }
        if (a_index == 1) {
            return GetY();
        }
        throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
    }
    // The counterpart of operator[], which returns a copy; an index other than 0 or 1 throws with
    // the index in the message.
    constexpr void SetItem(int32_t a_index, LFloat a_value) {
        if (a_index == 0) {
            _x = a_value._val;
        } else if (a_index == 1) {
            _y = a_value._val;
        } else {
            throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }

    // Adds the 64-bit products before the one division, so small terms survive: raw (30, 30) and
    // (20, 20) give 1200 / 1000 = 1, where dividing each 600 first would give 0.
    [[nodiscard]] static constexpr LFloat Dot(const LVector2& a, const LVector2& b) noexcept {
        return LFloat::FromRaw(wrap::Low32(wrap::Add64(wrap::Wide(a._x, b._x), wrap::Wide(a._y, b._y)) / 1000));
    }
    // Positive when b lies counter-clockwise from a: right with up gives 1.0, and up with right
    // gives -1.0.
    [[nodiscard]] static constexpr LFloat Cross(const LVector2& a, const LVector2& b) noexcept {
        return LFloat::FromRaw(wrap::Low32(wrap::Sub64(wrap::Wide(a._x, b._y), wrap::Wide(a._y, b._x)) / 1000));
    }
    [[nodiscard]] static constexpr LVector2 Lerp(const LVector2& a, const LVector2& b, LFloat a_f) noexcept {
        return {LMath::Lerp(a.GetX(), b.GetX(), a_f), LMath::Lerp(a.GetY(), b.GetY(), a_f)};
    }

    [[nodiscard]] constexpr bool Equals(const LVector2& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        // The multipliers differ so that swapping x and y normally changes the hash.
        return wrap::Add(wrap::Mul(_x, 49157), wrap::Mul(_y, 98317));
    }
    [[nodiscard]] std::string ToString() const { return "(" + GetX().ToString() + "," + GetY().ToString() + ")"; }

    // Exact comparison of the raw components, without a tolerance.
    friend constexpr bool operator==(const LVector2&, const LVector2&) noexcept = default;
    friend constexpr LVector2 operator+(const LVector2& a, const LVector2& b) noexcept {
        return {true, wrap::Add(a._x, b._x), wrap::Add(a._y, b._y)};
    }
    friend constexpr LVector2 operator-(const LVector2& a, const LVector2& b) noexcept {
        return {true, wrap::Sub(a._x, b._x), wrap::Sub(a._y, b._y)};
    }
    friend constexpr LVector2 operator-(const LVector2& a) noexcept { return {true, wrap::Neg(a._x), wrap::Neg(a._y)}; }
    // Multiplies in 32 bits before dividing, so the raw product has to fit: 50.0 × 40.0 makes
    // 2000000000 and does, 50.0 × 50.0 does not.
    friend constexpr LVector2 operator*(const LVector2& a, LFloat f) noexcept {
        return {true, wrap::Mul(a._x, f._val) / 1000, wrap::Mul(a._y, f._val) / 1000};
    }
    friend constexpr LVector2 operator*(LFloat f, const LVector2& a) noexcept { return a * f; }
    // A plain integer is no fixed-point value, so there is no division by 1000: 1500 × 2 is 3000.
    friend constexpr LVector2 operator*(const LVector2& a, int32_t n) noexcept {
        return {true, wrap::Mul(a._x, n), wrap::Mul(a._y, n)};
    }
    friend constexpr LVector2 operator*(int32_t n, const LVector2& a) noexcept { return a * n; }
    // Scales up before dividing to keep the fraction: 3.0 / 2.0 is 3000 × 1000 / 2000 = 1500. The
    // 64-bit step leaves room for the factor 1000.
    friend constexpr LVector2 operator/(const LVector2& a, LFloat f) {
        return {true, wrap::Low32(wrap::Div64(static_cast<int64_t>(a._x) * 1000, f._val)),
                wrap::Low32(wrap::Div64(static_cast<int64_t>(a._y) * 1000, f._val))};
    }
    // Divides the raw value directly, so 1.0 / 3 leaves 333.
    friend constexpr LVector2 operator/(const LVector2& a, int32_t n) {
        return {true, wrap::Div(a._x, n), wrap::Div(a._y, n)};
    }
    constexpr LVector2& operator+=(const LVector2& b) noexcept { return *this = *this + b; }
    constexpr LVector2& operator-=(const LVector2& b) noexcept { return *this = *this - b; }
};

// Defined after the struct because a type cannot hold a constexpr member of itself while it is
// incomplete. The flag selects raw values, so 1000 is 1.0.
inline constexpr LVector2 LVector2::zero{true, 0, 0};
inline constexpr LVector2 LVector2::one{true, 1000, 1000};
inline constexpr LVector2 LVector2::half{true, 500, 500};
inline constexpr LVector2 LVector2::up{true, 0, 1000};
inline constexpr LVector2 LVector2::down{true, 0, -1000};
inline constexpr LVector2 LVector2::right{true, 1000, 0};
inline constexpr LVector2 LVector2::left{true, -1000, 0};

}  // namespace korvane::QMath
