/*
 * A plain four-float value type with basic arithmetic, in which `w` is treated like the other
 * three components throughout.
 */
#pragma once

#include <cmath>

#include "engine/scene/Vector3.h"

namespace korvane {

/// Four floats: a homogeneous point, or any quadruple a material or shader wants.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float a_x, float a_y, float a_z, float a_w) : x(a_x), y(a_y), z(a_z), w(a_w) {}
    // By the usual homogeneous convention `a_w` is 1 for a point, which translation moves, and 0
    // for a direction, which it does not.
    constexpr Vector4(const Vector3& a_v, float a_w) : x(a_v.x), y(a_v.y), z(a_v.z), w(a_w) {}

    static float Dot(const Vector4& a_a, const Vector4& a_b) {
        return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z + a_a.w * a_b.w;
    }
    // Includes `w`: (1, 2, 2, 4) gives the root of 25, which is 5.
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    static Vector4 Lerp(const Vector4& a_a, const Vector4& a_b, float a_t) {
        // Keeps the result between the two ends: 1.5 is taken as 1 and returns `a_b`, up to
        // rounding.
        a_t = a_t < 0 ? 0 : (a_t > 1 ? 1 : a_t);
        return a_a + (a_b - a_a) * a_t;
    }

    constexpr Vector4 operator+(const Vector4& a_o) const { return {x + a_o.x, y + a_o.y, z + a_o.z, w + a_o.w}; }
    constexpr Vector4 operator-(const Vector4& a_o) const { return {x - a_o.x, y - a_o.y, z - a_o.z, w - a_o.w}; }
    constexpr Vector4 operator*(float a_s) const { return {x * a_s, y * a_s, z * a_s, w * a_s}; }
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

}  // namespace korvane
