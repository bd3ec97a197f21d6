/*
 * A small value type for plane coordinates: arithmetic, interpolation, stepping and angles. Most
 * operations return a new vector, and those that change one in place assign the result of their
 * value-returning counterpart.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace korvane {

/// A point or direction in the plane; x right, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float a_x, float a_y) : x(a_x), y(a_y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The unit vector of this direction, or zero when it is too short to have one.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // The threshold keeps a near-zero length out of the division. (3, 4) has length 5 and
        // gives (0.6, 0.8).
        return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector2 a_a, Vector2 a_b) { return a_a.x * a_b.x + a_a.y * a_b.y; }
    static float Distance(Vector2 a_a, Vector2 a_b) { return (a_a - a_b).Magnitude(); }
    // `a_t` may leave 0..1 and then extrapolates: from x = 0 to x = 10, 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a_a, Vector2 a_b, float a_t) {
        return {a_a.x + (a_b.x - a_a.x) * a_t, a_a.y + (a_b.y - a_a.y) * a_t};
    }
    static Vector2 Lerp(Vector2 a_a, Vector2 a_b, float a_t) {
        return LerpUnclamped(a_a, a_b, std::clamp(a_t, 0.f, 1.f));
    }
    // Does not overshoot: from (0, 0) to (10, 0) a step of 4 gives (4, 0), and a step of 12 lands
    // exactly on the target. A negative step moves away from it, and the separate zero test then
    // prevents a division by zero.
    static Vector2 MoveTowards(Vector2 a_from, Vector2 a_to, float a_maxStep) {
        const Vector2 delta = a_to - a_from;
        const float length = delta.Magnitude();
        return length <= a_maxStep || length == 0 ? a_to : a_from + delta * (a_maxStep / length);
    }
    /// Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 a_from, Vector2 a_to) {
        // A single root of the product gives both lengths multiplied. If either vector is zero
        // there is no angle, and the result is 0.
        const float denominator = std::sqrt(a_from.SqrMagnitude() * a_to.SqrMagnitude());
        if (denominator < 1e-15f)
            return 0;
        // Rounding can push the quotient slightly past 1, where `acos` gives NaN, hence the clamp.
        // (1, 0) and (0, 1) have dot 0, so the angle is 90.
        return std::acos(std::clamp(Dot(a_from, a_to) / denominator, -1.f, 1.f)) * 57.29578f;
    }
    /// Turns the vector counter-clockwise by `a_degrees`.
    static Vector2 Rotate(Vector2 a_v, float a_degrees) {
        const float radians = a_degrees * 0.017453292f;
        const float c = std::cos(radians), s = std::sin(radians);
        // (1, 0) turned by 90 has c = 0 and s = 1 up to rounding, giving (0, 1).
        return {a_v.x * c - a_v.y * s, a_v.x * s + a_v.y * c};
    }

    constexpr Vector2 operator+(Vector2 a_o) const { return {x + a_o.x, y + a_o.y}; }
    constexpr Vector2 operator-(Vector2 a_o) const { return {x - a_o.x, y - a_o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float a_s) const { return {x * a_s, y * a_s}; }
    constexpr Vector2 operator/(float a_s) const { return {x / a_s, y / a_s}; }
    friend constexpr Vector2 operator*(float a_s, Vector2 a_v) { return a_v * a_s; }
    Vector2& operator+=(Vector2 a_o) { return *this = *this + a_o; }
    Vector2& operator-=(Vector2 a_o) { return *this = *this - a_o; }
    Vector2& operator*=(float a_s) { return *this = *this * a_s; }
    // Compares the floats exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

}  // namespace korvane
