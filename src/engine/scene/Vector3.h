/*
 * A value type for points and directions in space, with products, projection, interpolation and
 * per-component helpers. Most operations return a new vector; the in-place ones are built on
 * those, so each formula is written once.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace korvane {

/// A point or direction in space: left-handed, x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float a_x, float a_y, float a_z) : x(a_x), y(a_y), z(a_z) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The unit vector of this direction, or zero when it is too short to have one.
    Vector3 Normalized() const {
        const float length = Magnitude();
        // At or below the threshold the division would blow up rounding noise into an arbitrary
        // direction, so zero is returned. Callers that need a direction must handle that zero.
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(const Vector3& a_a, const Vector3& a_b) { return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z; }
    // The order of the arguments matters, since swapping them flips the sign. Right (1, 0, 0)
    // crossed with Up (0, 1, 0) gives (0, 0, 1), which is Forward.
    static Vector3 Cross(const Vector3& a_a, const Vector3& a_b) {
        return {a_a.y * a_b.z - a_a.z * a_b.y, a_a.z * a_b.x - a_a.x * a_b.z, a_a.x * a_b.y - a_a.y * a_b.x};
    }
    // Multiplies component by component: (1, 2, 3) and (2, 2, 2) give (2, 4, 6).
    static Vector3 Scale(const Vector3& a_a, const Vector3& a_b) {
        return {a_a.x * a_b.x, a_a.y * a_b.y, a_a.z * a_b.z};
    }
    static float Distance(const Vector3& a_a, const Vector3& a_b) { return (a_a - a_b).Magnitude(); }
    // Outside 0..1 this runs past the end points; Lerp clamps first and then comes here.
    static Vector3 LerpUnclamped(const Vector3& a_a, const Vector3& a_b, float a_t) {
        return {a_a.x + (a_b.x - a_a.x) * a_t, a_a.y + (a_b.y - a_a.y) * a_t, a_a.z + (a_b.z - a_a.z) * a_t};
    }
    static Vector3 Lerp(const Vector3& a_a, const Vector3& a_b, float a_t) {
        return LerpUnclamped(a_a, a_b, std::clamp(a_t, 0.f, 1.f));
    }
    static Vector3 MoveTowards(const Vector3& a_from, const Vector3& a_to, float a_maxStep) {
        const Vector3 delta = a_to - a_from;
        const float length = delta.Magnitude();
        // The last step returns `a_to` itself rather than a computed point, so code that steps
        // repeatedly can compare with the target for equality. With 10 units to go and a step of
        // 4, the delta is scaled by 0.4.
        return length <= a_maxStep || length == 0 ? a_to : a_from + delta * (a_maxStep / length);
    }
    /// Unsigned angle in degrees, 0..180.
    static float Angle(const Vector3& a_from, const Vector3& a_to) {
        const float denominator = std::sqrt(a_from.SqrMagnitude() * a_to.SqrMagnitude());
        if (denominator < 1e-15f)
            return 0;
        // The clamp keeps rounding from handing `acos` a value outside its domain. Opposite
        // directions give -1 and so 180.
        return std::acos(std::clamp(Dot(a_from, a_to) / denominator, -1.f, 1.f)) * 57.29578f;
    }
    // Dividing by the squared length means the normal need not be a unit vector. (3, 4, 0) onto
    // (2, 0, 0) has dot 6 and squared length 4, so the factor is 1.5 and the result (3, 0, 0). A
    // normal that is nearly zero gives zero.
    static Vector3 Project(const Vector3& a_v, const Vector3& a_onNormal) {
        const float sqr = a_onNormal.SqrMagnitude();
        return sqr < 1e-15f ? Vector3{} : a_onNormal * (Dot(a_v, a_onNormal) / sqr);
    }
    // Taken per component, so the result may equal neither input: (1, 5, 3) and (2, 4, 3) give (1,
    // 4, 3). With Max this yields the two corners of a box around points.
    static Vector3 Min(const Vector3& a_a, const Vector3& a_b) {
        return {std::min(a_a.x, a_b.x), std::min(a_a.y, a_b.y), std::min(a_a.z, a_b.z)};
    }
    static Vector3 Max(const Vector3& a_a, const Vector3& a_b) {
        return {std::max(a_a.x, a_b.x), std::max(a_a.y, a_b.y), std::max(a_a.z, a_b.z)};
    }

    constexpr Vector3 operator+(const Vector3& a_o) const { return {x + a_o.x, y + a_o.y, z + a_o.z}; }
    constexpr Vector3 operator-(const Vector3& a_o) const { return {x - a_o.x, y - a_o.y, z - a_o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float a_s) const { return {x * a_s, y * a_s, z * a_s}; }
    constexpr Vector3 operator/(float a_s) const { return {x / a_s, y / a_s, z / a_s}; }
    friend constexpr Vector3 operator*(float a_s, const Vector3& a_v) { return a_v * a_s; }
    Vector3& operator+=(const Vector3& a_o) { return *this = *this + a_o; }
    Vector3& operator-=(const Vector3& a_o) { return *this = *this - a_o; }
    Vector3& operator*=(float a_s) { return *this = *this * a_s; }
    Vector3& operator/=(float a_s) { return *this = *this / a_s; }
    // Exact comparison of all three floats; use Distance where a tolerance is wanted.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace korvane
