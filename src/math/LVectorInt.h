/*
 * Provides integer vectors of two and three axes whose components are plain whole numbers, not
 * thousandths. Sums and products stay whole and wrap at 32 bits; a length is the one result that
 * turns into fixed point. Distance subtracts, GetSqrMagnitude sums the squares and WholeSquareRoot
 * turns that sum into an LFloat, so the sum of squares has to fit in 32 bits for the length to be
 * right. The constants and the static functions that return them are declared inside each type and
 * defined after it, once the type is complete.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/Format.h"
#include "math/LMath.h"

namespace korvane::QMath {

/// Raw ⌊√(s × 1,000,000)⌋: the fixed-point length of a whole-number square length s.
[[nodiscard]] constexpr LFloat WholeSquareRoot(int32_t a_square) noexcept {
    // The factor 1,000,000 is 1000 squared, so the root comes out in thousandths: 2 becomes
    // 2,000,000 and gives 1414, or 1.414. Widening first keeps the product within 64 bits. Zero
    // and negative inputs return zero without taking a root.
    return a_square <= 0 ? LFloat::zero : LFloat::FromRaw(LMath::Sqrt(static_cast<int64_t>(a_square) * 1000000));
}

/// A plain 2D integer vector (cells, counts), with 32-bit wrapping arithmetic.
struct LVector2Int {
    // One here means one whole step. Moving a value to LVector3 through its raw constructor would
    // need a factor of 1000.
    int32_t m_X = 0;
    int32_t m_Y = 0;

    // Declared without a value because the type is incomplete until its closing brace; the
    // constexpr definitions follow the struct.
    static const LVector2Int s_Zero;
    static const LVector2Int s_One;
    static const LVector2Int s_Up;
    static const LVector2Int s_Down;
    static const LVector2Int s_Left;
    static const LVector2Int s_Right;
    // These return copies of the s_ constants, and their bodies stand below the definitions of the
    // constants they read.
    [[nodiscard]] static constexpr LVector2Int zero() noexcept;
    [[nodiscard]] static constexpr LVector2Int one() noexcept;
    [[nodiscard]] static constexpr LVector2Int up() noexcept;
    [[nodiscard]] static constexpr LVector2Int down() noexcept;
    [[nodiscard]] static constexpr LVector2Int left() noexcept;
    [[nodiscard]] static constexpr LVector2Int right() noexcept;

    // Forwards to LMath under a nested name, which LVector3Int shares through an alias. Min and
    // Max take plain integers, while Sqrt takes and returns fixed point.
    struct Mathf {
        [[nodiscard]] static constexpr int32_t Min(int32_t a, int32_t b) noexcept { return LMath::Min(a, b); }
        [[nodiscard]] static constexpr int32_t Max(int32_t a, int32_t b) noexcept { return LMath::Max(a, b); }
        [[nodiscard]] static constexpr LFloat Sqrt(LFloat a_value) noexcept { return LMath::Sqrt(a_value); }
    };

    constexpr LVector2Int() noexcept = default;
    // Stores the arguments unscaled, unlike the three-integer constructor of LVector3, which
    // multiplies by 1000.
    constexpr LVector2Int(int32_t a_x, int32_t a_y) noexcept : m_X(a_x), m_Y(a_y) {}

    [[nodiscard]] constexpr int32_t GetX() const noexcept { return m_X; }
    [[nodiscard]] constexpr int32_t GetY() const noexcept { return m_Y; }
    constexpr void SetX(int32_t a_value) noexcept { m_X = a_value; }
    constexpr void SetY(int32_t a_value) noexcept { m_Y = a_value; }
    constexpr void Set(int32_t a_x, int32_t a_y) noexcept {
        m_X = a_x;
        m_Y = a_y;
    }

    // Returns a copy, so an element cannot be assigned through it; SetItem does that. Any index
    // but 0 or 1 throws, negative ones included.
    [[nodiscard]] constexpr int32_t operator[](int32_t a_index) const {
        if (a_index == 0) {
            return m_X;
        }
        if (a_index == 1) {
            return m_Y;
        }
        throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(a_index) + "!");
    }
    // Accepts the same indices as operator[]. When it throws, neither component has been changed.
    constexpr void SetItem(int32_t a_index, int32_t a_value) {
        if (a_index == 0) {
            m_X = a_value;
        } else if (a_index == 1) {
            m_Y = a_value;
        } else {
            throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(a_index) + "!");
        }
    }

    // The sum must stay at or below 2,147,483,647. On one axis that allows up to 46,340: the
    // square of 46,341 is 2,147,488,281 and wraps to −2,147,479,015, for which WholeSquareRoot
    // returns zero.
    [[nodiscard]] constexpr int32_t GetSqrMagnitude() const noexcept {
        return wrap::Add(wrap::Mul(m_X, m_X), wrap::Mul(m_Y, m_Y));
    }
    /// (3, 4) gives 5.0.
    [[nodiscard]] constexpr LFloat GetMagnitude() const noexcept { return WholeSquareRoot(GetSqrMagnitude()); }
    // The order of the points does not matter, as the differences are squared: (1, 2) and (4, 6)
    // differ by (−3, −4), giving 25 and then 5.0.
    [[nodiscard]] static constexpr LFloat Distance(const LVector2Int& a, const LVector2Int& b) noexcept {
        return (a - b).GetMagnitude();
    }
    // Works on each axis alone, so the result may equal neither input: (1, 5) and (3, 2) give (1,
    // 2).
    [[nodiscard]] static constexpr LVector2Int Min(const LVector2Int& a, const LVector2Int& b) noexcept {
        return {LMath::Min(a.m_X, b.m_X), LMath::Min(a.m_Y, b.m_Y)};
    }
    // With Min this gives the opposite corners of the box around two points: for (1, 5) and (3, 2)
    // the upper corner is (3, 5).
    [[nodiscard]] static constexpr LVector2Int Max(const LVector2Int& a, const LVector2Int& b) noexcept {
        return {LMath::Max(a.m_X, b.m_X), LMath::Max(a.m_Y, b.m_Y)};
    }
    // Returns a new vector and leaves both inputs alone, while the member overload below
    // overwrites its own object.
    [[nodiscard]] static constexpr LVector2Int Scale(const LVector2Int& a, const LVector2Int& b) noexcept {
        return a * b;
    }
    constexpr void Scale(const LVector2Int& a_scale) noexcept { *this = *this * a_scale; }
    /// Where min exceeds max, max wins.
    constexpr void Clamp(const LVector2Int& a_min, const LVector2Int& a_max) noexcept {
        // The lower bound is applied first and the upper bound last, which settles crossed bounds:
        // for 5 with min 8 and max 6, the inner step gives 8 and the outer one 6.
        m_X = LMath::Min(a_max.m_X, LMath::Max(a_min.m_X, m_X));
        m_Y = LMath::Min(a_max.m_Y, LMath::Max(a_min.m_Y, m_Y));
    }

    [[nodiscard]] constexpr bool Equals(const LVector2Int& a_other) const noexcept { return *this == a_other; }
    // The shift is done unsigned, so high bits of y drop off and a negative y needs no special
    // case. Different vectors can share a hash: (4, 0) and (0, 1) both give 4, so a match still
    // needs an equality test.
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        return m_X ^ static_cast<int32_t>(static_cast<uint32_t>(m_Y) << 2);
    }
    [[nodiscard]] std::string ToString() const { return "(" + std::to_string(m_X) + ", " + std::to_string(m_Y) + ")"; }

    friend constexpr bool operator==(const LVector2Int&, const LVector2Int&) noexcept = default;
    friend constexpr LVector2Int operator+(const LVector2Int& a, const LVector2Int& b) noexcept {
        return {wrap::Add(a.m_X, b.m_X), wrap::Add(a.m_Y, b.m_Y)};
    }
    friend constexpr LVector2Int operator-(const LVector2Int& a, const LVector2Int& b) noexcept {
        return {wrap::Sub(a.m_X, b.m_X), wrap::Sub(a.m_Y, b.m_Y)};
    }
    // Multiplies axis by axis and does not divide by 1000, because the factors are whole numbers:
    // (2, 3) × (4, 5) is (8, 15).
    friend constexpr LVector2Int operator*(const LVector2Int& a, const LVector2Int& b) noexcept {
        return {wrap::Mul(a.m_X, b.m_X), wrap::Mul(a.m_Y, b.m_Y)};
    }
    // The number must stand on the right; there is no overload with it on the left.
    friend constexpr LVector2Int operator*(const LVector2Int& a, int32_t n) noexcept {
        return {wrap::Mul(a.m_X, n), wrap::Mul(a.m_Y, n)};
    }
};

// Up is positive y and right is positive x, each one whole step long.
inline constexpr LVector2Int LVector2Int::s_Zero{0, 0};
inline constexpr LVector2Int LVector2Int::s_One{1, 1};
inline constexpr LVector2Int LVector2Int::s_Up{0, 1};
inline constexpr LVector2Int LVector2Int::s_Down{0, -1};
inline constexpr LVector2Int LVector2Int::s_Left{-1, 0};
inline constexpr LVector2Int LVector2Int::s_Right{1, 0};
constexpr LVector2Int LVector2Int::zero() noexcept {
    return s_Zero;
}
constexpr LVector2Int LVector2Int::one() noexcept {
    return s_One;
}
constexpr LVector2Int LVector2Int::up() noexcept {
    return s_Up;
}
constexpr LVector2Int LVector2Int::down() noexcept {
    return s_Down;
}
constexpr LVector2Int LVector2Int::left() noexcept {
    return s_Left;
}
constexpr LVector2Int LVector2Int::right() noexcept {
    return s_Right;
}

/// A plain 3D integer vector, with 32-bit wrapping arithmetic.
struct LVector3Int {
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;

    // The named directions cover x and y; there is no constant for the z axis.
    static const LVector3Int s_Zero;
    static const LVector3Int s_One;
    static const LVector3Int s_Up;
    static const LVector3Int s_Down;
    static const LVector3Int s_Left;
    static const LVector3Int s_Right;
    [[nodiscard]] static constexpr LVector3Int zero() noexcept;
    [[nodiscard]] static constexpr LVector3Int one() noexcept;
    [[nodiscard]] static constexpr LVector3Int up() noexcept;
    [[nodiscard]] static constexpr LVector3Int down() noexcept;
    [[nodiscard]] static constexpr LVector3Int left() noexcept;
    [[nodiscard]] static constexpr LVector3Int right() noexcept;

    using Mathf = LVector2Int::Mathf;

    constexpr LVector3Int() noexcept = default;
    constexpr LVector3Int(int32_t a_x, int32_t a_y, int32_t a_z) noexcept : m_X(a_x), m_Y(a_y), m_Z(a_z) {}
    // Leaves z at its default of 0. Being explicit, a 2D vector never turns into a 3D one without
    // a cast.
    constexpr explicit LVector3Int(const LVector2Int& a_vector) noexcept : m_X(a_vector.m_X), m_Y(a_vector.m_Y) {}
    // Drops z, so (1, 2, 3) cast to 2D and back becomes (1, 2, 0). It is explicit because of that
    // loss.
    constexpr explicit operator LVector2Int() const noexcept { return {m_X, m_Y}; }

    [[nodiscard]] constexpr int32_t GetX() const noexcept { return m_X; }
    [[nodiscard]] constexpr int32_t GetY() const noexcept { return m_Y; }
    [[nodiscard]] constexpr int32_t GetZ() const noexcept { return m_Z; }
    constexpr void SetX(int32_t a_value) noexcept { m_X = a_value; }
    constexpr void SetY(int32_t a_value) noexcept { m_Y = a_value; }
    constexpr void SetZ(int32_t a_value) noexcept { m_Z = a_value; }
    constexpr void Set(int32_t a_x, int32_t a_y, int32_t a_z) noexcept {
        m_X = a_x;
        m_Y = a_y;
        m_Z = a_z;
    }

    // Returns a copy of the component; an index outside 0 to 2 throws.
    [[nodiscard]] constexpr int32_t operator[](int32_t a_index) const {
        switch (a_index) {
            case 0:
                return m_X;
            case 1:
                return m_Y;
            case 2:
                return m_Z;
            default:
                throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(a_index) + "!");
        }
    }
    // A bad index throws before anything is written, so the vector keeps its old value.
    constexpr void SetItem(int32_t a_index, int32_t a_value) {
        switch (a_index) {
            case 0:
                m_X = a_value;
                break;
            case 1:
                m_Y = a_value;
                break;
            case 2:
                m_Z = a_value;
                break;
            default:
                throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(a_index) + "!");
        }
    }

    // The limit on the sum is the same as in 2D but is reached sooner: with three equal components
    // 26,754 still fits, while 26,755 gives 2,147,490,075 and wraps.
    [[nodiscard]] constexpr int32_t GetSqrMagnitude() const noexcept {
        return wrap::Add(wrap::Add(wrap::Mul(m_X, m_X), wrap::Mul(m_Y, m_Y)), wrap::Mul(m_Z, m_Z));
    }
    // (1, 2, 2) has square length 9, whose scaled root is 3000, or 3.0.
    [[nodiscard]] constexpr LFloat GetMagnitude() const noexcept { return WholeSquareRoot(GetSqrMagnitude()); }
    [[nodiscard]] static constexpr LFloat Distance(const LVector3Int& a, const LVector3Int& b) noexcept {
        return (a - b).GetMagnitude();
    }
    [[nodiscard]] static constexpr LVector3Int Min(const LVector3Int& a, const LVector3Int& b) noexcept {
        return {LMath::Min(a.m_X, b.m_X), LMath::Min(a.m_Y, b.m_Y), LMath::Min(a.m_Z, b.m_Z)};
    }
    [[nodiscard]] static constexpr LVector3Int Max(const LVector3Int& a, const LVector3Int& b) noexcept {
        return {LMath::Max(a.m_X, b.m_X), LMath::Max(a.m_Y, b.m_Y), LMath::Max(a.m_Z, b.m_Z)};
    }
    [[nodiscard]] static constexpr LVector3Int Scale(const LVector3Int& a, const LVector3Int& b) noexcept {
        return a * b;
    }
    // Changes this vector in place; the static overload above returns the product instead.
    constexpr void Scale(const LVector3Int& a_scale) noexcept { *this = *this * a_scale; }
    // Each axis is limited on its own, with the upper bound applied last, so max wins on an axis
    // where the bounds are crossed.
    constexpr void Clamp(const LVector3Int& a_min, const LVector3Int& a_max) noexcept {
        m_X = LMath::Min(a_max.m_X, LMath::Max(a_min.m_X, m_X));
        m_Y = LMath::Min(a_max.m_Y, LMath::Max(a_min.m_Y, m_Y));
        m_Z = LMath::Min(a_max.m_Z, LMath::Max(a_min.m_Z, m_Z));
    }

    [[nodiscard]] constexpr bool Equals(const LVector3Int& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        // Shifting as unsigned discards the bits pushed past the top, whatever the sign of the
        // value.
        const auto shl = [](int32_t a_v, int a_n) { return static_cast<int32_t>(static_cast<uint32_t>(a_v) << a_n); };
        // Spreads y and z over different bits so that small coordinates rarely cancel: for (1, 2,
        // 3) the parts are 32, 805,306,368 and 1, giving 805,306,401. The right shifts act on
        // signed values and copy the sign bit, so negative y or z also sets the high bits of those
        // terms.
        return (m_Y >> 28) ^ shl(m_Y, 4) ^ (m_Z >> 4) ^ shl(m_Z, 28) ^ m_X;
    }
    [[nodiscard]] std::string ToString() const {
        return "(" + std::to_string(m_X) + ", " + std::to_string(m_Y) + ", " + std::to_string(m_Z) + ")";
    }
    /// Each component written with a numeric format such as "D3" or "F2".
    /// A format that does not suit a whole number writes it plain.
    [[nodiscard]] std::string ToString(std::string_view a_format) const {
        std::string text = "(";
        const auto append = [&](int32_t a_value) {
            // AppendTo writes straight into text and reports whether the format applied. The
            // fallback depends on text being unchanged when it returns false; otherwise a
            // component would be written twice.
            if (!FormatArg(a_value).AppendTo(text, a_format)) {
                text += std::to_string(a_value);
            }
        };
        append(m_X);
        text += ", ";
        append(m_Y);
        text += ", ";
        append(m_Z);
        return text + ")";
    }

    // Equal only if x, y and z all match exactly.
    friend constexpr bool operator==(const LVector3Int&, const LVector3Int&) noexcept = default;
    friend constexpr LVector3Int operator+(const LVector3Int& a, const LVector3Int& b) noexcept {
        return {wrap::Add(a.m_X, b.m_X), wrap::Add(a.m_Y, b.m_Y), wrap::Add(a.m_Z, b.m_Z)};
    }
    friend constexpr LVector3Int operator-(const LVector3Int& a, const LVector3Int& b) noexcept {
        return {wrap::Sub(a.m_X, b.m_X), wrap::Sub(a.m_Y, b.m_Y), wrap::Sub(a.m_Z, b.m_Z)};
    }
    friend constexpr LVector3Int operator*(const LVector3Int& a, const LVector3Int& b) noexcept {
        return {wrap::Mul(a.m_X, b.m_X), wrap::Mul(a.m_Y, b.m_Y), wrap::Mul(a.m_Z, b.m_Z)};
    }
    // Scales by a whole number with no division afterwards; each product wraps at 32 bits.
    friend constexpr LVector3Int operator*(const LVector3Int& a, int32_t n) noexcept {
        return {wrap::Mul(a.m_X, n), wrap::Mul(a.m_Y, n), wrap::Mul(a.m_Z, n)};
    }
};

// The values come before the functions below that return them.
inline constexpr LVector3Int LVector3Int::s_Zero{0, 0, 0};
inline constexpr LVector3Int LVector3Int::s_One{1, 1, 1};
inline constexpr LVector3Int LVector3Int::s_Up{0, 1, 0};
inline constexpr LVector3Int LVector3Int::s_Down{0, -1, 0};
inline constexpr LVector3Int LVector3Int::s_Left{-1, 0, 0};
inline constexpr LVector3Int LVector3Int::s_Right{1, 0, 0};
constexpr LVector3Int LVector3Int::zero() noexcept {
    return s_Zero;
}
constexpr LVector3Int LVector3Int::one() noexcept {
    return s_One;
}
constexpr LVector3Int LVector3Int::up() noexcept {
    return s_Up;
}
constexpr LVector3Int LVector3Int::down() noexcept {
    return s_Down;
}
constexpr LVector3Int LVector3Int::left() noexcept {
    return s_Left;
}
constexpr LVector3Int LVector3Int::right() noexcept {
    return s_Right;
}

}  // namespace korvane::QMath
