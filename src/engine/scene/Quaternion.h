#pragma once

#include "engine/scene/Vector3.h"

namespace korvane {

/// A rotation. Euler angles are degrees applied about z, then x, then y, and read back in 0..360.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float a_x, float a_y, float a_z, float a_w) : x(a_x), y(a_y), z(a_z), w(a_w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(const Vector3& a_degrees);
    static Quaternion Euler(float a_x, float a_y, float a_z) { return Euler(Vector3{a_x, a_y, a_z}); }
    static Quaternion AngleAxis(float a_degrees, const Vector3& a_axis);
    /// Turns +z onto `a_forward` with y as close to `a_up` as it can be; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& a_forward, const Vector3& a_up = Vector3::Up());
    /// The shortest rotation that turns `a_from` onto `a_to`.
    static Quaternion FromToRotation(const Vector3& a_from, const Vector3& a_to);
    static Quaternion Inverse(const Quaternion& a_q) { return {-a_q.x, -a_q.y, -a_q.z, a_q.w}; }
    static float Dot(const Quaternion& a_a, const Quaternion& a_b) {
        return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z + a_a.w * a_b.w;
    }
    /// The angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a_a, const Quaternion& a_b);
    static Quaternion Slerp(const Quaternion& a_a, const Quaternion& a_b, float a_t);
    static Quaternion SlerpUnclamped(const Quaternion& a_a, const Quaternion& a_b, float a_t);
    static Quaternion Lerp(const Quaternion& a_a, const Quaternion& a_b, float a_t);
    static Quaternion RotateTowards(const Quaternion& a_from, const Quaternion& a_to, float a_maxDegrees);

    Quaternion Normalized() const;
    /// Degrees about x, y and z, each in 0..360.
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& a_degrees) { *this = Euler(a_degrees); }

    /// `a_o` applied first, then this.
    Quaternion operator*(const Quaternion& a_o) const {
        return {w * a_o.x + x * a_o.w + y * a_o.z - z * a_o.y, w * a_o.y + y * a_o.w + z * a_o.x - x * a_o.z,
                w * a_o.z + z * a_o.w + x * a_o.y - y * a_o.x, w * a_o.w - x * a_o.x - y * a_o.y - z * a_o.z};
    }
    Vector3 operator*(const Vector3& a_v) const;
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace korvane
