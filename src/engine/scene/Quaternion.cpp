/*
 * Makes, blends and applies rotations held as quaternions. The builders go from angles, axes or
 * directions to a quaternion, and GetEulerAngles goes back to degrees in the order that Euler
 * composes. Products apply the right-hand factor first. A quaternion and its negative are the same
 * rotation, so the comparing and blending code looks at the sign of the dot product. Input without
 * a usable direction or length falls back to Identity.
 */
#include "engine/scene/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Brings an angle into 0 up to but not including 360: 450 gives 90, and -90 gives 270.
float Wrap360(float a_degrees) {
    float wrapped = std::fmod(a_degrees, 360.f);
    if (wrapped < 0)
        wrapped += 360.f;
    // fmod of a tiny negative number plus 360 rounds to 360 itself.
    return wrapped >= 360.f ? 0.f : wrapped;
}

// From an orthonormal basis given as the images of x, y and z.
Quaternion FromBasis(const Vector3& a_right, const Vector3& a_up, const Vector3& a_forward) {
    // The names read row then column, with the three basis vectors as columns.
    const float m00 = a_right.x, m01 = a_up.x, m02 = a_forward.x;
    const float m10 = a_right.y, m11 = a_up.y, m12 = a_forward.y;
    const float m20 = a_right.z, m21 = a_up.z, m22 = a_forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root of a component that is well away from zero, since the others are
    // divided by it. Here s is 4w: the identity has trace 3, so s = 4 and w = 1. Half a turn about
    // x has trace -1, and the next branch gets s = 4 and x = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

// Turns about z first, then x, then y. GetEulerAngles relies on this order.
Quaternion Quaternion::Euler(const Vector3& a_degrees) {
    return AngleAxis(a_degrees.y, Vector3::Up()) * AngleAxis(a_degrees.x, Vector3::Right()) *
           AngleAxis(a_degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float a_degrees, const Vector3& a_axis) {
    const Vector3 axis = a_axis.Normalized();
    if (axis.SqrMagnitude() == 0)
        return Identity();
    // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
    const float half = a_degrees * kDegToRad / 2;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& a_forward, const Vector3& a_up) {
    const Vector3 forward = a_forward.Normalized();
    if (forward.SqrMagnitude() == 0)
        return Identity();
    Vector3 right = Vector3::Cross(a_up, forward).Normalized();
    // An up vector that is zero or parallel to forward leaves the roll undefined, so the shortest
    // turn from the forward axis is used.
    if (right.SqrMagnitude() == 0)
        return FromToRotation(Vector3::Forward(), forward);
    // Recomputed so that a tilted a_up still gives three perpendicular axes; forward itself is
    // kept exactly.
    const Vector3 up = Vector3::Cross(forward, right);
    return FromBasis(right, up, forward);
}

Quaternion Quaternion::FromToRotation(const Vector3& a_from, const Vector3& a_to) {
    const Vector3 from = a_from.Normalized();
    const Vector3 to = a_to.Normalized();
    if (from.SqrMagnitude() == 0 || to.SqrMagnitude() == 0)
        return Identity();
    const float dot = Vector3::Dot(from, to);
    // Must come before the general formula, where the cross product and 1 + dot both shrink to
    // zero for opposite vectors.
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to both.
        Vector3 axis = Vector3::Cross(Vector3::Right(), from);
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::Up(), from);
        return AngleAxis(180, axis);
    }
    const Vector3 c = Vector3::Cross(from, to);
    // For an angle t the cross product has length sin(t) and w is 1 + cos(t), which normalise to
    // sin(t/2) and cos(t/2). No trigonometry is needed.
    return Quaternion{c.x, c.y, c.z, 1 + dot}.Normalized();
}

float Quaternion::Angle(const Quaternion& a_a, const Quaternion& a_b) {
    // Expects unit quaternions. The absolute value makes q and -q equal, and the cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::fabs(Dot(a_a, a_b)), 1.f);
    // Differences below roughly 0.16 degrees read as 0, and RotateTowards then returns its target.
    return dot > 0.999999f ? 0.f : std::acos(dot) * 2 * kRadToDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& a_a, const Quaternion& a_b, float a_t) {
    return SlerpUnclamped(a_a, a_b, std::clamp(a_t, 0.f, 1.f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a_a, const Quaternion& a_b, float a_t) {
    Quaternion b = a_b;
    float dot = Dot(a_a, b);
    // Flipping one end makes the blend take the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) is close to zero and is divided by below, so a
    // straight blend is normalised instead.
    if (dot > 0.9995f) {
        return Quaternion{a_a.x + (b.x - a_a.x) * a_t, a_a.y + (b.y - a_a.y) * a_t, a_a.z + (b.z - a_a.z) * a_t,
                          a_a.w + (b.w - a_a.w) * a_t}
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    // The weights also work for a_t outside 0..1, where the turn goes on past either end.
    const float wa = std::sin((1 - a_t) * theta) / sinTheta;
    const float wb = std::sin(a_t * theta) / sinTheta;
    return {a_a.x * wa + b.x * wb, a_a.y * wa + b.y * wb, a_a.z * wa + b.z * wb, a_a.w * wa + b.w * wb};
}

// Blends in a straight line and normalises, so the turning speed isn't quite even as it is in
// Slerp.
Quaternion Quaternion::Lerp(const Quaternion& a_a, const Quaternion& a_b, float a_t) {
    a_t = std::clamp(a_t, 0.f, 1.f);
    const float sign = Dot(a_a, a_b) < 0 ? -1.f : 1.f;
    return Quaternion{a_a.x + (sign * a_b.x - a_a.x) * a_t, a_a.y + (sign * a_b.y - a_a.y) * a_t,
                      a_a.z + (sign * a_b.z - a_a.z) * a_t, a_a.w + (sign * a_b.w - a_a.w) * a_t}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& a_from, const Quaternion& a_to, float a_maxDegrees) {
    const float angle = Angle(a_from, a_to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0)
        return a_to;
    // With 90 degrees to go and a limit of 30, the fraction is 1/3. The cap at 1 stops at the
    // target, while a negative limit turns away from it.
    return SlerpUnclamped(a_from, a_to, std::min(1.f, a_maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f)
        return Identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::GetEulerAngles() const {
    // The rotation matrix is Ry * Rx * Rz; its third column and second row give the three angles.
    const Quaternion q = Normalized();
    const float r12 = 2 * (q.y * q.z - q.w * q.x);
    const float r02 = 2 * (q.x * q.z + q.w * q.y);
    const float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    // cos(x) from the third column keeps x precise near straight up and down, where asin is not.
    const float cosX = std::sqrt(r02 * r02 + r22 * r22);
    // cosX is never negative, so x lies between -90 and 90 before wrapping; -30 is returned as
    // 330.
    const float ax = std::atan2(-r12, cosX);
    float ay = 0;
    float az = 0;
    // Both arguments of each atan2 carry the factor cos(x), which cancels unless it is near zero.
    if (cosX > 1e-4f) {
        const float r10 = 2 * (q.x * q.y + q.w * q.z);
        const float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        const float r20 = 2 * (q.x * q.z - q.w * q.y);
        ay = std::atan2(-r20, r00);
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

// Gives the same result as q * v * conjugate(q) with two cross products, for a unit quaternion.
// For 90 degrees about up and v = (0, 0, 1), t is about (1.414, 0, 0); t * w adds (1, 0, 0) and
// the last term adds (0, 0, -1), giving (1, 0, 0).
Vector3 Quaternion::operator*(const Vector3& a_v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, a_v) * 2;
    return a_v + t * w + Vector3::Cross(u, t);
}

}  // namespace korvane
