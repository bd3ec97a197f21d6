/*
 * Does 3D vector arithmetic on whole numbers of thousandths, so 1.5 is held as 1500. Results are
 * built through the constructors led by a bool, which take components already in raw form, while
 * three plain integers are multiplied by 1000 on the way in. A product of two raw values is in
 * millionths: lengths, Dot and Cross hold it in 64 bits and divide by 1000 at the end, whereas the
 * multiplication operators work in 32 bits. Normalize changes the vector it is called on, while
 * GetNormalized and RotateY return new ones.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "math/LMath.h"

namespace korvane::QMath {

/// A point or direction of the battle in raw thousandths; y is up and the ground is the x–z plane.
struct LVector3 {
    int32_t _x = 0;
    int32_t _y = 0;
    int32_t _z = 0;

    // The type is still incomplete here, so these are declared now and given their constexpr
    // values below the class.
    static const LVector3 zero;
    static const LVector3 one;
    static const LVector3 half;
    static const LVector3 forward;
    static const LVector3 up;
    static const LVector3 right;
    static const LVector3 back;
    static const LVector3 down;
    static const LVector3 left;

    constexpr LVector3() noexcept = default;
    /// Raw components; the flag is not kept.
    constexpr LVector3(bool, int32_t a_x, int32_t a_y, int32_t a_z) noexcept : _x(a_x), _y(a_y), _z(a_z) {}
    // Keeps the low 32 bits of each raw value. All three arguments need the same width, since a
    // mix of 32 and 64 bits is ambiguous between this and the overload above.
    constexpr LVector3(bool, int64_t a_x, int64_t a_y, int64_t a_z) noexcept
        : _x(wrap::Low32(a_x)), _y(wrap::Low32(a_y)), _z(wrap::Low32(a_z)) {}
    /// Whole units.
    constexpr LVector3(int32_t a_x, int32_t a_y, int32_t a_z) noexcept
        : _x(wrap::Mul(a_x, 1000)), _y(wrap::Mul(a_y, 1000)), _z(wrap::Mul(a_z, 1000)) {}
    // Takes the raw values as they are, so an LFloat of 1.0 and the integer 1 both end up as 1000.
    constexpr LVector3(LFloat a_x, LFloat a_y, LFloat a_z) noexcept : _x(a_x._val), _y(a_y._val), _z(a_z._val) {}

    [[nodiscard]] constexpr LFloat GetX() const noexcept { return LFloat::FromRaw(_x); }
    [[nodiscard]] constexpr LFloat GetY() const noexcept { return LFloat::FromRaw(_y); }
    [[nodiscard]] constexpr LFloat GetZ() const noexcept { return LFloat::FromRaw(_z); }
    constexpr void SetX(LFloat a_value) noexcept { _x = a_value._val; }
    constexpr void SetY(LFloat a_value) noexcept { _y = a_value._val; }
    constexpr void SetZ(LFloat a_value) noexcept { _z = a_value._val; }

    // Square length in millionths: (3000, 4000, 0) gives 25,000,000. The sum can wrap only when
    // components come near the 32-bit limits.
    [[nodiscard]] constexpr int64_t RawSqrMagnitude() const noexcept {
        return wrap::Add64(wrap::Add64(wrap::Wide(_x, _x), wrap::Wide(_y, _y)), wrap::Wide(_z, _z));
    }
    // The root of millionths is thousandths, so no rescaling is needed: 25,000,000 gives 5000,
    // which is 5.0.
    [[nodiscard]] constexpr LFloat GetMagnitude() const noexcept { return LFloat::FromRaw(LMath::Sqrt(RawSqrMagnitude())); }
    [[nodiscard]] constexpr LFloat GetSqrMagnitude() const noexcept {
        // Back to thousandths: 25,000,000 becomes 25,000, or 25.0. The 32-bit result wraps once
        // the length passes about 1465 units.
        return LFloat::FromRaw(wrap::Low32(RawSqrMagnitude() / 1000));
    }
    [[nodiscard]] constexpr LVector3 GetAbs() const noexcept {
        return {true, LMath::Abs(_x), LMath::Abs(_y), LMath::Abs(_z)};
    }

    /// Scales this vector in place to the given length and returns it; the zero vector stays zero.
    constexpr LVector3 Normalize(LFloat a_newMagn) {
        // The factor 100 gives the integer root two more digits to work with. The product is
        // 32-bit, so a component must stay within ±21,474,836 raw to keep its value.
        const int32_t ax = wrap::Mul(_x, 100);
        const int32_t ay = wrap::Mul(_y, 100);
        const int32_t az = wrap::Mul(_z, 100);
        const int64_t s = wrap::Add64(wrap::Add64(wrap::Wide(ax, ax), wrap::Wide(ay, ay)), wrap::Wide(az, az));
        // Leaves before the divisions, because Div64 throws on a zero length.
        if (s == 0) {
            return *this;
        }
        const int32_t len = LMath::Sqrt(s);
        // The factor 100 is in both ax and len and cancels out. For (3000, 4000, 0) and length
        // 1.0, len is 500,000 and x is 300,000 × 1000 / 500,000 = 600; y is 800. A negative length
        // reverses the direction.
        _x = wrap::Low32(wrap::Div64(wrap::Wide(ax, a_newMagn._val), len));
        _y = wrap::Low32(wrap::Div64(wrap::Wide(ay, a_newMagn._val), len));
        _z = wrap::Low32(wrap::Div64(wrap::Wide(az, a_newMagn._val), len));
        return *this;
    }
    // The vector itself is changed, but what comes back is a copy, so further calls on the result
    // do not reach the original.
    constexpr LVector3 Normalize() { return Normalize(LFloat::one); }

    /// A unit copy, computed at another scale than Normalize: the last digit may differ.
    [[nodiscard]] constexpr LVector3 GetNormalized() const {
        // Widened before the multiplication, so the scaling itself cannot wrap, unlike the 32-bit
        // step in Normalize.
        const int64_t ax = static_cast<int64_t>(_x) * 128;
        const int64_t ay = static_cast<int64_t>(_y) * 128;
        const int64_t az = static_cast<int64_t>(_z) * 128;
        const int64_t s =
            wrap::Add64(wrap::Add64(wrap::Mul64(ax, ax), wrap::Mul64(ay, ay)), wrap::Mul64(az, az));
        if (s == 0) {
            return zero;
        }
        const int32_t len = LMath::Sqrt(s);
        // 128000 is the 128 that cancels the scale of len, times 1000 for unit length. For x =
        // 3000 in (3000, 4000, 0), len is 640,000 and the result is 600.
        return {true, wrap::Low32(wrap::Div64(static_cast<int64_t>(_x) * 128000, len)),
                wrap::Low32(wrap::Div64(static_cast<int64_t>(_y) * 128000, len)),
                wrap::Low32(wrap::Div64(static_cast<int64_t>(_z) * 128000, len))};
    }

    /// The ground direction turned by the given degrees, as a unit vector; y is dropped. π is taken as 3.1416.
    [[nodiscard]] constexpr LVector3 RotateY(LFloat a_degree) const {
        // 3.1416 / 180 written as 31416 / 1,800,000 to stay in integers: 90 degrees is 90,000 raw
        // and gives 1570, or 1.570 radians.
        const LFloat rad = LFloat::FromRaw(wrap::Low32(wrap::Wide(a_degree._val, 31416) / 1800000));
        LFloat s;
        LFloat c;
        LMath::SinCos(s, c, rad);
        const LVector3 w{true, wrap::Low32(wrap::Add64(wrap::Wide(_x, s._val), wrap::Wide(_z, c._val)) / 1000), 0,
                         wrap::Low32(wrap::Sub64(wrap::Wide(_z, s._val), wrap::Wide(_x, c._val)) / 1000)};
        // A vector with no ground part, such as up, comes back as zero because GetNormalized tests
        // for it.
        return w.GetNormalized();
    }

    // Returns a copy, so writing by index goes through SetItem. An index outside 0 to 2 throws.
    [[nodiscard]] constexpr LFloat operator[](int32_t a_index) const {
        switch (a_index) {
            case 0:
                return GetX();
            case 1:
                return GetY();
            case 2:
                return GetZ();
            default:
                throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }
    constexpr void SetItem(int32_t a_index, LFloat a_value) {
        switch (a_index) {
            case 0:
                _x = a_value._val;
                break;
            case 1:
                _y = a_value._val;
                break;
            case 2:
                _z = a_value._val;
                break;
            default:
                throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }

    // The products are summed in 64 bits and truncated once, not per axis. (1, 2, 0) · (3, 4, 0)
    // is 11,000,000 / 1000 = 11,000, or 11.0.
    [[nodiscard]] static constexpr LFloat Dot(const LVector3& a, const LVector3& b) noexcept {
        const int64_t sum = wrap::Add64(wrap::Add64(wrap::Wide(a._x, b._x), wrap::Wide(a._y, b._y)), wrap::Wide(a._z, b._z));
        return LFloat::FromRaw(wrap::Low32(sum / 1000));
    }
    // Order matters, since swapping the arguments negates the result: right × up gives z = 1000 ×
    // 1000 / 1000, which is forward.
    [[nodiscard]] static constexpr LVector3 Cross(const LVector3& a, const LVector3& b) noexcept {
        return {true, wrap::Low32(wrap::Sub64(wrap::Wide(a._y, b._z), wrap::Wide(a._z, b._y)) / 1000),
                wrap::Low32(wrap::Sub64(wrap::Wide(a._z, b._x), wrap::Wide(a._x, b._z)) / 1000),
                wrap::Low32(wrap::Sub64(wrap::Wide(a._x, b._y), wrap::Wide(a._y, b._x)) / 1000)};
    }
    [[nodiscard]] static constexpr LVector3 Lerp(const LVector3& a, const LVector3& b, LFloat a_f) noexcept {
        return {true, LMath::Lerp(a.GetX(), b.GetX(), a_f)._val, LMath::Lerp(a.GetY(), b.GetY(), a_f)._val,
                LMath::Lerp(a.GetZ(), b.GetZ(), a_f)._val};
    }

    [[nodiscard]] constexpr bool Equals(const LVector3& a_other) const noexcept { return *this == a_other; }
    // Each axis has its own multiplier, so swapping components normally changes the hash. Products
    // wrap at 32 bits.
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        return wrap::Mul(_x, 73856093) ^ wrap::Mul(_y, 19349663) ^ wrap::Mul(_z, 83492791);
    }
    [[nodiscard]] std::string ToString() const {
        return "(" + GetX().ToString() + "," + GetY().ToString() + "," + GetZ().ToString() + ")";
    }

    // Compares raw values with no tolerance: vectors one thousandth apart are unequal.
    friend constexpr bool operator==(const LVector3&, const LVector3&) noexcept = default;
    friend constexpr LVector3 operator+(const LVector3& a, const LVector3& b) noexcept {
        return {true, wrap::Add(a._x, b._x), wrap::Add(a._y, b._y), wrap::Add(a._z, b._z)};
    }
    friend constexpr LVector3 operator-(const LVector3& a, const LVector3& b) noexcept {
        return {true, wrap::Sub(a._x, b._x), wrap::Sub(a._y, b._y), wrap::Sub(a._z, b._z)};
    }
    friend constexpr LVector3 operator-(const LVector3& a) noexcept {
        return {true, wrap::Neg(a._x), wrap::Neg(a._y), wrap::Neg(a._z)};
    }
    /// Component by component; each product is cut to 32 bits before it is scaled back.
    friend constexpr LVector3 operator*(const LVector3& a, const LVector3& b) noexcept {
        return {true, wrap::Mul(a._x, b._x) / 1000, wrap::Mul(a._y, b._y) / 1000, wrap::Mul(a._z, b._z) / 1000};
    }
    /// Each product is cut to 32 bits before it is scaled back, so 50.0 × 50.0 wraps here.
    friend constexpr LVector3 operator*(const LVector3& a, LFloat f) noexcept {
        // 50,000 × 50,000 is 2,500,000,000, which wraps to −1,794,967,296 and scales to
        // −1,794,967.
        return {true, wrap::Mul(a._x, f._val) / 1000, wrap::Mul(a._y, f._val) / 1000, wrap::Mul(a._z, f._val) / 1000};
    }
    friend constexpr LVector3 operator*(LFloat f, const LVector3& a) noexcept { return a * f; }
    friend constexpr LVector3 operator/(const LVector3& a, LFloat f) {
        // Multiplying by 1000 before dividing keeps the thousandths: 1.0 / 3.0 is 1,000,000 / 3000
        // = 333. A zero divisor throws from Div64, which is why this operator is not noexcept.
        return {true, wrap::Low32(wrap::Div64(static_cast<int64_t>(a._x) * 1000, f._val)),
                wrap::Low32(wrap::Div64(static_cast<int64_t>(a._y) * 1000, f._val)),
                wrap::Low32(wrap::Div64(static_cast<int64_t>(a._z) * 1000, f._val))};
    }
    constexpr LVector3& operator+=(const LVector3& b) noexcept { return *this = *this + b; }
    constexpr LVector3& operator-=(const LVector3& b) noexcept { return *this = *this - b; }
};

// Raw values, so 1000 is one unit. Being inline, they can be defined in a header that several
// sources include.
inline constexpr LVector3 LVector3::zero{true, 0, 0, 0};
inline constexpr LVector3 LVector3::one{true, 1000, 1000, 1000};
inline constexpr LVector3 LVector3::half{true, 500, 500, 500};
inline constexpr LVector3 LVector3::forward{true, 0, 0, 1000};
inline constexpr LVector3 LVector3::up{true, 0, 1000, 0};
inline constexpr LVector3 LVector3::right{true, 1000, 0, 0};
inline constexpr LVector3 LVector3::back{true, 0, 0, -1000};
inline constexpr LVector3 LVector3::down{true, 0, -1000, 0};
inline constexpr LVector3 LVector3::left{true, -1000, 0, 0};

}  // namespace korvane::QMath
