/*
 * Holds two or three direction vectors as a frame, reachable by name or by index, and converts
 * vectors into and out of the three-axis frame. The axes are stored as given: nothing here
 * normalises them or checks that they are perpendicular.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "math/LVector3.h"

namespace korvane::QMath {

/// Two axes of a plane frame.
struct LAxis2D {
    LVector3 x;
    LVector3 y;

    static const LAxis2D identity;

    constexpr LAxis2D() noexcept = default;
    constexpr LAxis2D(const LVector3& a_x, const LVector3& a_y) noexcept : x(a_x), y(a_y) {}

    // Returns a copy, so changing an axis by index has to go through SetItem.
    [[nodiscard]] constexpr LVector3 operator[](int32_t a_index) const {
        if (a_index == 0) {
            return x;
        }
        if (a_index == 1) {
            return y;
        }
        throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
    }
    constexpr void SetItem(int32_t a_index, const LVector3& a_value) {
        if (a_index == 0) {
            x = a_value;
        } else if (a_index == 1) {
            y = a_value;
        } else {
            throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }
};
// Defined after the class because the type is still incomplete inside its own body.
inline constexpr LAxis2D LAxis2D::identity{LVector3::right, LVector3::up};

/// The right, up and forward axes of a frame.
struct LAxis3D {
    LVector3 x;
    LVector3 y;
    LVector3 z;

    static const LAxis3D identity;

    constexpr LAxis3D() noexcept = default;
    constexpr LAxis3D(const LVector3& a_right, const LVector3& a_up, const LVector3& a_forward) noexcept
        : x(a_right), y(a_up), z(a_forward) {}

    // Each result component is the projection of a_vec onto one axis. With x = (0,0,-1), y =
    // (0,1,0) and z = (1,0,0), the world vector (5,0,0) becomes (0,0,5).
    [[nodiscard]] constexpr LVector3 WorldToLocal(const LVector3& a_vec) const noexcept {
        return {LVector3::Dot(x, a_vec), LVector3::Dot(y, a_vec), LVector3::Dot(z, a_vec)};
    }
    // Sums the axes weighted by the local components, so (0,0,5) in that frame gives z * 5 =
    // (5,0,0) again. It undoes WorldToLocal only when the axes are perpendicular and of unit
    // length.
    [[nodiscard]] constexpr LVector3 LocalToWorld(const LVector3& a_vec) const noexcept {
        return x * a_vec.GetX() + y * a_vec.GetY() + z * a_vec.GetZ();
    }

    [[nodiscard]] constexpr LVector3 operator[](int32_t a_index) const {
        switch (a_index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }
    constexpr void SetItem(int32_t a_index, const LVector3& a_value) {
        switch (a_index) {
            case 0:
                x = a_value;
                break;
            case 1:
                y = a_value;
                break;
            case 2:
                z = a_value;
                break;
            default:
                throw std::out_of_range("vector idx invalid" + std::to_string(a_index));
        }
    }
};
inline constexpr LAxis3D LAxis3D::identity{LVector3::right, LVector3::up, LVector3::forward};

}  // namespace korvane::QMath
