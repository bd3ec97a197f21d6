/*
 * Multiplies matrices with each other and with vectors in integer fixed point, where a cell of
 * 1000 stands for 1.0. Access by number goes through one checked lookup from index to cell, which
 * the element, column and row setters and the matrix product share; the column and row getters and
 * the vector product name the cells directly. Both products add up in 64 bits and divide by 1000
 * once at the end.
 */
#pragma once

#include <stdexcept>

#include "math/LVector3.h"

namespace korvane::QMath {

/// A 3×3 rotation matrix of raw thousandths, stored column by column (the first digit is the row).
struct LMatrix33 {
    int32_t m00 = 0;
    int32_t m10 = 0;
    int32_t m20 = 0;
    int32_t m01 = 0;
    int32_t m11 = 0;
    int32_t m21 = 0;
    int32_t m02 = 0;
    int32_t m12 = 0;
    int32_t m22 = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const LMatrix33 zero;
    static const LMatrix33 identity;

    constexpr LMatrix33() noexcept = default;
    constexpr LMatrix33(const LVector3& a_column0, const LVector3& a_column1, const LVector3& a_column2) noexcept
        : m00(a_column0._x),
          m10(a_column0._y),
          m20(a_column0._z),
          m01(a_column1._x),
          m11(a_column1._y),
          m21(a_column1._z),
          m02(a_column2._x),
          m12(a_column2._y),
          m22(a_column2._z) {}

    [[nodiscard]] constexpr int32_t Raw(int32_t a_index) const { return this->*Cell(a_index); }
    constexpr int32_t& RawRef(int32_t a_index) { return this->*Cell(a_index); }

    /// The raw cells by index, column after column: m00, m10, m20, m01, ...
    static constexpr int32_t LMatrix33::*Cell(int32_t a_index) {
        // Pointers to members let one table serve both the const read and the writable reference,
        // without relying on the fields' layout in memory.
        constexpr int32_t LMatrix33::*kCells[] = {&LMatrix33::m00, &LMatrix33::m10, &LMatrix33::m20,
                                                  &LMatrix33::m01, &LMatrix33::m11, &LMatrix33::m21,
                                                  &LMatrix33::m02, &LMatrix33::m12, &LMatrix33::m22};
        if (a_index < 0 || a_index > 8)
            throw std::out_of_range("Invalid matrix index!");
        return kCells[a_index];
    }
    [[nodiscard]] constexpr LFloat operator[](int32_t a_index) const { return LFloat::FromRaw(Raw(a_index)); }
    constexpr void SetItem(int32_t a_index, LFloat a_value) { RawRef(a_index) = a_value._val; }
    [[nodiscard]] constexpr LFloat Get(int32_t a_row, int32_t a_column) const {
        // Row and column fold into one index, row + 3 × column: row 1, column 2 gives 7, which is
        // m12.
        return (*this)[wrap::Add(a_row, wrap::Mul(a_column, 3))];
    }
    constexpr void Set(int32_t a_row, int32_t a_column, LFloat a_value) {
        SetItem(wrap::Add(a_row, wrap::Mul(a_column, 3)), a_value);
    }

    [[nodiscard]] constexpr LVector3 GetColumn(int32_t a_index) const {
        switch (a_index) {
            case 0:
                return {true, m00, m10, m20};
            case 1:
                return {true, m01, m11, m21};
            case 2:
                return {true, m02, m12, m22};
            default:
                throw std::out_of_range("Invalid column index!");
        }
    }
    [[nodiscard]] constexpr LVector3 GetRow(int32_t a_index) const {
        switch (a_index) {
            case 0:
                return {true, m00, m01, m02};
            case 1:
                return {true, m10, m11, m12};
            case 2:
                return {true, m20, m21, m22};
            default:
                throw std::out_of_range("Invalid row index!");
        }
    }
    constexpr void SetColumn(int32_t a_index, const LVector3& a_column) {
        // A column is three neighbouring indices: column 2 fills 6, 7 and 8. Column 3 would start
        // at 9, so it throws before any cell is written.
        RawRef(wrap::Mul(3, a_index)) = a_column._x;
        RawRef(wrap::Add(wrap::Mul(3, a_index), 1)) = a_column._y;
        RawRef(wrap::Add(wrap::Mul(3, a_index), 2)) = a_column._z;
    }
    constexpr void SetRow(int32_t a_index, const LVector3& a_row) {
        // Cells of one row lie three indices apart: row 1 fills 1, 4 and 7.
        RawRef(a_index) = a_row._x;
        RawRef(wrap::Add(a_index, 3)) = a_row._y;
        RawRef(wrap::Add(a_index, 6)) = a_row._z;
    }

    [[nodiscard]] constexpr bool Equals(const LMatrix33& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        // The columns are shifted differently before the XOR, so that their order affects the
        // hash. The right shift is arithmetic and keeps the sign.
        return GetColumn(0).GetHashCode() ^
               static_cast<int32_t>(static_cast<uint32_t>(GetColumn(1).GetHashCode()) << 2) ^
               (GetColumn(2).GetHashCode() >> 2);
    }

    friend constexpr bool operator==(const LMatrix33&, const LMatrix33&) noexcept = default;
    friend constexpr LMatrix33 operator*(const LMatrix33& a, const LMatrix33& b) noexcept {
        // The product is built in a separate object, so a matrix can be multiplied by itself and
        // assigned back.
        LMatrix33 result;
        for (int32_t row = 0; row < 3; ++row) {
            for (int32_t column = 0; column < 3; ++column) {
                int64_t sum = 0;
                for (int32_t k = 0; k < 3; ++k) {
                    sum = wrap::Add64(sum, wrap::Wide(a.Raw(row + 3 * k), b.Raw(k + 3 * column)));
                }
                // Each product of two raw values is in millionths, so one division restores
                // thousandths, truncating toward zero. Dividing after the sum keeps small parts:
                // three products of 500 give 1500 / 1000 = 1, while dividing each first would give
                // 0.
                result.RawRef(row + 3 * column) = wrap::Low32(sum / 1000);
            }
        }
        return result;
    }
    // The vector is treated as a column, so in a * b * v the matrix b acts first. Truncation
    // happens at each step, so (a * b) * v and a * (b * v) can differ in the last digits.
    friend constexpr LVector3 operator*(const LMatrix33& m, const LVector3& v) noexcept {
        const auto row = [&](int32_t a, int32_t b, int32_t c) {
            return wrap::Low32(wrap::Add64(wrap::Add64(wrap::Wide(a, v._x), wrap::Wide(b, v._y)), wrap::Wide(c, v._z)) /
                               1000);
        };
        return {true, row(m.m00, m.m01, m.m02), row(m.m10, m.m11, m.m12), row(m.m20, m.m21, m.m22)};
    }
};

inline constexpr LMatrix33 LMatrix33::zero{};
inline constexpr LMatrix33 LMatrix33::identity{LVector3::right, LVector3::up, LVector3::forward};

}  // namespace korvane::QMath
