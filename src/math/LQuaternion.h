/*
 * Holds a rotation as four fixed-point parts and converts it to and from Euler angles, an axis
 * with an angle, and 3×3 matrices. Callers pass angles in degrees, while the trigonometry and
 * MatrixToEuler work in radians. Look rotations go through LookRotationToMatrix into
 * MatrixToQuaternion; reading Euler angles and rotating a point both start from
 * QuaternionToMatrix. The formulas expect unit length, which LerpUnclamped and MatrixToQuaternion
 * restore by dividing by the length. Products are truncated term by term, so regrouping an
 * expression can change the last digit of its result.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "math/LMatrix33.h"
#include "math/LMathVector.h"

namespace korvane::QMath {

/// A rotation in fixed point. Every product is an LFloat product of its own (64 bits, then truncated),
/// so results follow the order of the terms as written here.
struct LQuaternion {
    LFloat x;
    LFloat y;
    LFloat z;
    LFloat w;

    static const LQuaternion identity;

    constexpr LQuaternion() noexcept = default;
    constexpr LQuaternion(LFloat a_x, LFloat a_y, LFloat a_z, LFloat a_w) noexcept : x(a_x), y(a_y), z(a_z), w(a_w) {}
    /// Raw values, not scaled by 1000.
    constexpr LQuaternion(int32_t a_x, int32_t a_y, int32_t a_z, int32_t a_w) noexcept
        : x(LFloat::FromRaw(a_x)), y(LFloat::FromRaw(a_y)), z(LFloat::FromRaw(a_z)), w(LFloat::FromRaw(a_w)) {}

    // Stores the parts as given, without normalising them; Inverse, QuaternionToMatrix and the
    // slerp rely on the caller for unit length.
    constexpr void Set(LFloat a_x, LFloat a_y, LFloat a_z, LFloat a_w) noexcept { *this = {a_x, a_y, a_z, a_w}; }

    [[nodiscard]] constexpr LFloat operator[](int32_t a_index) const {
        switch (a_index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid LQuaternion index!");
        }
    }
    // Writes by index go through here because operator[] returns a copy. An index outside 0 … 3
    // throws and changes nothing.
    constexpr void SetItem(int32_t a_index, LFloat a_value) {
        switch (a_index) {
            case 0: x = a_value; break;
            case 1: y = a_value; break;
            case 2: z = a_value; break;
            case 3: w = a_value; break;
            default: throw std::out_of_range("Invalid LQuaternion index!");
        }
    }

    // For unit inputs this is the cosine of half the angle between the rotations. Its sign matters
    // to the blends, because q and -q are the same rotation.
    [[nodiscard]] static constexpr LFloat Dot(const LQuaternion& a, const LQuaternion& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Negating the vector part inverts a unit quaternion only; there is no division by the squared
    // length.
    [[nodiscard]] static constexpr LQuaternion Inverse(const LQuaternion& q) noexcept { return {-q.x, -q.y, -q.z, q.w}; }

    /// Degrees to rotation: yaw, then pitch, then roll, each from its half angle.
    [[nodiscard]] static constexpr LQuaternion Euler(LFloat a_x, LFloat a_y, LFloat a_z) noexcept {
        // Multiplies by PI before dividing by 360, which loses less than going through Deg2Rad: 90
        // degrees gives a half angle of 0.785 here but 0.765 in AngleAxis.
        const auto halfAngle = [](LFloat a_degrees) { return (a_degrees * LMath::PI) / 360; };
        const LFloat hx = halfAngle(a_x);
        const LFloat hy = halfAngle(a_y);
        const LFloat hz = halfAngle(a_z);
        const LQuaternion qy{LFloat::zero, LMath::Sin(hy), LFloat::zero, LMath::Cos(hy)};
        const LQuaternion qx{LMath::Sin(hx), LFloat::zero, LFloat::zero, LMath::Cos(hx)};
        const LQuaternion qz{LFloat::zero, LFloat::zero, LMath::Sin(hz), LMath::Cos(hz)};
        // The rightmost factor acts on a vector first, so a point is turned about z, then x, then
        // y. The product does not commute, and MatrixToEuler assumes this order.
        return qy * qx * qz;
    }
    [[nodiscard]] static constexpr LQuaternion Euler(const LVector3& a_euler) noexcept {
        return Euler(a_euler.GetX(), a_euler.GetY(), a_euler.GetZ());
    }
    /// Degrees in 0 … 360.
    [[nodiscard]] constexpr LVector3 GetEulerAngles() const {
        // Degrees per radian in raw form: 180 × 1000 × 1000 over the raw PI keeps three decimals,
        // about 57.29.
        const LFloat k = LFloat::FromRaw(static_cast<int32_t>(180000000LL / LMath::PI._val));
        return k * MatrixToEuler(QuaternionToMatrix(*this));
    }
    constexpr void SetEulerAngles(const LVector3& a_value) noexcept { *this = Euler(a_value); }

    /// With the battle's 0.017 radians a degree, a right angle turns by 2 × 0.765.
    [[nodiscard]] static constexpr LQuaternion AngleAxis(LFloat a_angle, const LVector3& a_axis) {
        const LVector3 n = a_axis.GetNormalized();
        // The angle is truncated twice: 90000 × 17 / 1000 = 1530, then 1530 × 500 / 1000 = 765.
        const LFloat h = (a_angle * LMath::Deg2Rad) * LFloat::half;
        const LFloat s = LMath::Sin(h);
        return {n.GetX() * s, n.GetY() * s, n.GetZ() * s, LMath::Cos(h)};
    }
    constexpr void ToAngleAxis(LFloat& a_angle, LVector3& a_axis) const {
        // w is the cosine of half the angle, hence the doubling. The value stays in radians until
        // the last line converts it.
        a_angle = LFloat::FromRaw(wrap::Mul(2, LMath::Acos(w)._val));
        // Without a turn any axis would do, so a fixed one is returned. This also comes before the
        // division by s, which is 0 when w is 1.000.
        if (a_angle._val == 0) {
            a_axis = LVector3::right;
            return;
        }
        const uint64_t ww = static_cast<uint64_t>(wrap::Wide(w._val, w._val)) / 1000U;
        // The sine of the half angle, from sin² = 1 − w². Dividing x, y and z by it leaves the
        // bare axis.
        const LFloat s = LMath::Sqrt(LFloat::FromRaw(wrap::Sub(1000, static_cast<int32_t>(ww))));
        const LFloat k = LFloat::one / s;
        a_axis = {x * k, y * k, z * k};
        a_angle = (a_angle * 180) / LMath::PI;
    }
    /// Degrees between two rotations.
    [[nodiscard]] static constexpr LFloat Angle(const LQuaternion& a, const LQuaternion& b) noexcept {
        const LFloat d = Dot(a, b);
        // The absolute value makes q and -q count as equal, and the cap at one keeps a dot product
        // that rounding pushed past 1.000 inside the range of Acos.
        const LFloat r = LMath::Acos(LMath::Min(LMath::Abs(d), LFloat::one));
        // For r = 785 the doubled angle is 1570, and 57288 × 1570 / 1000 gives 89942, or 89.942
        // degrees.
        return LFloat::FromRaw(wrap::Low32(wrap::Wide(57288, wrap::Mul(2, r._val)) / 1000));
    }

    [[nodiscard]] static constexpr LQuaternion Lerp(const LQuaternion& a, const LQuaternion& b, LFloat a_t) {
        return LerpUnclamped(a, b, LMath::Clamp01(a_t));
    }
    [[nodiscard]] static constexpr LQuaternion LerpUnclamped(const LQuaternion& a, const LQuaternion& b, LFloat a_t) {
        // A negative dot product means that -b is nearer to a than b is, so mix heads for -b to
        // take the shorter arc.
        const bool opposite = Dot(a, b)._val < 0;
        const auto mix = [&](LFloat a_a, LFloat a_b) {
            // With a = 1000, b = -800 and a_t = 500, the opposite case has a delta of -200 and
            // yields 900, halfway from 1000 to 800.
            const int32_t delta = opposite ? wrap::Sub(wrap::Neg(a_a._val), a_b._val) : wrap::Sub(a_b._val, a_a._val);
            return LFloat::FromRaw(wrap::Add(a_a._val, wrap::Low32(wrap::Wide(a_t._val, delta) / 1000)));
        };
        const LQuaternion r{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)};
        // A straight blend cuts inside the unit sphere, so the result is stretched back to length
        // 1.000.
        const LFloat n = LMath::Sqrt(Dot(r, r));
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    [[nodiscard]] static constexpr LQuaternion Slerp(const LQuaternion& a, const LQuaternion& b, LFloat a_t) {
        return SlerpUnclamped(a, b, LMath::Clamp01(a_t));
    }
    [[nodiscard]] static constexpr LQuaternion SlerpUnclamped(const LQuaternion& a, LQuaternion b, LFloat a_t) {
        LFloat d = Dot(a, b);
        // Flipping b keeps the rotation but takes the shorter arc; d has to change sign with it,
        // since theta is taken from d.
        if (d._val < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Equal rotations would give theta = 0 and a division by a zero sine below. This path goes
        // through Lerp, which clamps a_t.
        if (d._val >= 1000) {
            return Lerp(a, b, a_t);
        }
        const LFloat theta = LMath::Acos(d);
        const LFloat k = LFloat::one / LMath::Sin(theta);
        // The weights are the sines of the two shares of theta: with theta = 1.000 and a_t = 0.250
        // they are taken at 0.750 and 0.250, then scaled by k.
        const LFloat s1 =
            LMath::Sin(LFloat::FromRaw(wrap::Low32(wrap::Wide(wrap::Sub(1000, a_t._val), theta._val) / 1000)));
        const LFloat s2 = LMath::Sin(a_t * theta);
        return {(a.x * s1 + b.x * s2) * k, (a.y * s1 + b.y * s2) * k, (a.z * s1 + b.z * s2) * k,
                (a.w * s1 + b.w * s2) * k};
    }
    [[nodiscard]] static constexpr LQuaternion RotateTowards(const LQuaternion& a_from, const LQuaternion& a_to,
                                                             LFloat a_maxDegreesDelta) {
        const LFloat d = Angle(a_from, a_to);
        // No angle is left to divide by, so the target itself is returned.
        if (d._val == 0) {
            return a_to;
        }
        // A limit of 30 degrees over an angle of 120 gives a step of 0.250. Only the upper end is
        // capped, so a negative limit turns away from a_to.
        return SlerpUnclamped(a_from, a_to, LMath::Min(LFloat::one, a_maxDegreesDelta / d));
    }

    [[nodiscard]] static constexpr LQuaternion LookRotation(const LVector3& a_forward, const LVector3& a_upwards) {
        return MatrixToQuaternion(LookRotationToMatrix(a_forward, a_upwards));
    }
    [[nodiscard]] static constexpr LQuaternion LookRotation(const LVector3& a_forward) {
        // a_forward must not be parallel to LVector3::up, or the cross product that forms the x
        // axis has no length to divide by.
        return LookRotation(a_forward, LVector3::up);
    }
    constexpr void SetLookRotation(const LVector3& a_view) { *this = LookRotation(a_view); }
    constexpr void SetLookRotation(const LVector3& a_view, const LVector3& a_up) { *this = LookRotation(a_view, a_up); }
    /// Not offered in fixed point.
    [[noreturn]] static LQuaternion FromToRotation(const LVector3&, const LVector3&) {
        throw std::out_of_range("Not Available!");
    }
    [[noreturn]] void SetFromToRotation(const LVector3&, const LVector3&) { throw std::out_of_range("Not Available!"); }

    [[nodiscard]] static constexpr LMatrix33 QuaternionToMatrix(const LQuaternion& q) noexcept {
        // Doubling before the second product fixes where truncation falls. For y = w = 707, yy is
        // 1414 × 707 / 1000 = 999, so m00 comes out as 1 and not 0.
        const LFloat x2 = q.x * 2;
        const LFloat y2 = q.y * 2;
        const LFloat z2 = q.z * 2;
        const LFloat xx = x2 * q.x;
        const LFloat yy = y2 * q.y;
        const LFloat zz = z2 * q.z;
        const LFloat xy = y2 * q.x;
        const LFloat xz = z2 * q.x;
        const LFloat yz = z2 * q.y;
        const LFloat xw = x2 * q.w;
        const LFloat yw = y2 * q.w;
        const LFloat zw = z2 * q.w;
        LMatrix33 m;
        m.m00 = (LFloat::one - yy - zz)._val;
        m.m10 = (xy + zw)._val;
        m.m20 = (xz - yw)._val;
        m.m01 = (xy - zw)._val;
        m.m11 = (LFloat::one - xx - zz)._val;
        m.m21 = (yz + xw)._val;
        m.m02 = (xz + yw)._val;
        m.m12 = (yz - xw)._val;
        m.m22 = (LFloat::one - xx - yy)._val;
        return m;
    }
    [[nodiscard]] static constexpr LQuaternion MatrixToQuaternion(const LMatrix33& m) {
        const auto at = [&](int32_t a_row, int32_t a_column) { return m.Get(a_row, a_column); };
        LFloat q[3];
        LFloat qw;
        const int32_t tr = wrap::Add(wrap::Add(m.m00, m.m11), m.m22);
        // A positive trace means w is large enough to divide by. For the identity the trace is
        // 3000, s is 2.000 and qw is 1.000.
        if (tr > 0) {
            const LFloat s = LMath::Sqrt(LFloat::FromRaw(wrap::Add(tr, 1000)));
            qw = s * LFloat::half;
            const LFloat f = LFloat::half / s;
            q[0] = (at(2, 1) - at(1, 2)) * f;
            q[1] = (at(0, 2) - at(2, 0)) * f;
            q[2] = (at(1, 0) - at(0, 1)) * f;
        } else {
            // Otherwise the largest diagonal entry picks the largest of x, y and z, which keeps s
            // well away from zero. A half turn about y has the diagonal (-1, 1, -1), so i is 1.
            int32_t i = m.m11 > m.m00 ? 1 : 0;
            if (m.m22 > m.Raw(i + 3 * i)) {
                i = 2;
            }
            // j and k follow i in cyclic order, so one set of formulas serves all three axes with
            // the right signs.
            const int32_t j = (i + 1) % 3;
            const int32_t k = (j + 1) % 3;
            const LFloat s = LMath::Sqrt(at(i, i) - at(j, j) - at(k, k) + LFloat::one);
            q[i] = s * LFloat::half;
            const LFloat f = LFloat::half / s;
            qw = (at(k, j) - at(j, k)) * f;
            q[j] = (at(j, i) + at(i, j)) * f;
            q[k] = (at(k, i) + at(i, k)) * f;
        }
        const LQuaternion r{q[0], q[1], q[2], qw};
        // Removes the drift in length that the truncated products and roots leave behind.
        const LFloat n = LMath::Sqrt(Dot(r, r));
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    [[nodiscard]] static constexpr LMatrix33 LookRotationToMatrix(const LVector3& a_viewVec, const LVector3& a_upVec) {
        // The view vector needs a length above zero, and a_upVec must not be parallel to it.
        const LVector3 z = a_viewVec / a_viewVec.GetMagnitude();
        LVector3 x = LVector3::Cross(a_upVec, z);
        x = x / x.GetMagnitude();
        // Recomputed from z and x, so a_upVec need not be perpendicular to the view. Two
        // perpendicular unit vectors already give a unit result, so no division follows.
        const LVector3 y = LVector3::Cross(z, x);
        return {x, y, z};
    }
    /// Radians in 0 … 2π; m12 decides whether the pitch is at a pole.
    [[nodiscard]] static constexpr LVector3 MatrixToEuler(const LMatrix33& m) noexcept {
        LVector3 e;
        // m12 is minus the sine of the pitch. At a pole yaw and roll turn about the same line, so
        // the whole turn is given to yaw and roll is set to 0.
        if (m.m12 >= 1000) {
            e = {LFloat::half * -LMath::PI, LMath::Atan2(wrap::Neg(m.m01), m.m00), LFloat::zero};
        } else if (m.m12 > -1000) {
            e = {LMath::Asin(LFloat::FromRaw(wrap::Neg(m.m12))), LMath::Atan2(m.m02, m.m22), LMath::Atan2(m.m10, m.m11)};
        } else {
            e = {LMath::PI * LFloat::half, LMath::Atan2(m.m01, m.m00), LFloat::zero};
        }
        // One step is enough, because the arcsine and arctangent stay within half a turn of zero:
        // -π/2 becomes 3π/2, which reads as 270 degrees.
        const auto wrapTurn = [](int32_t& a_c) {
            if (a_c < 0) {
                a_c = wrap::Add(a_c, LMath::PI2._val);
            } else if (a_c > LMath::PI2._val) {
                a_c = wrap::Sub(a_c, LMath::PI2._val);
            }
        };
        wrapTurn(e._x);
        wrapTurn(e._y);
        wrapTurn(e._z);
        return e;
    }

    [[nodiscard]] constexpr bool Equals(const LQuaternion& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        return x._val ^ static_cast<int32_t>(static_cast<uint32_t>(y._val) << 2) ^ (z._val >> 2) ^ (w._val >> 1);
    }
    [[nodiscard]] std::string ToString() const {
        return "(" + x.ToString() + ", " + y.ToString() + ", " + z.ToString() + ", " + w.ToString() + ")";
    }

    // Compares raw parts exactly, so q and -q differ here although Angle treats them as the same
    // rotation.
    friend constexpr bool operator==(const LQuaternion& a, const LQuaternion& b) noexcept {
        return a.x._val == b.x._val && a.y._val == b.y._val && a.z._val == b.z._val && a.w._val == b.w._val;
    }
    /// The Hamilton product, every term a separate fixed-point product.
    friend constexpr LQuaternion operator*(const LQuaternion& a, const LQuaternion& b) noexcept {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// The point rotated, with the terms of QuaternionToMatrix.
    friend constexpr LVector3 operator*(const LQuaternion& q, const LVector3& p) noexcept {
        // The matrix is rebuilt on each call, and q is used as it is, so a length other than 1.000
        // distorts the point.
        const LMatrix33 m = QuaternionToMatrix(q);
        const LFloat px = p.GetX();
        const LFloat py = p.GetY();
        const LFloat pz = p.GetZ();
        const auto f = LFloat::FromRaw;
        return {px * f(m.m00) + py * f(m.m01) + pz * f(m.m02), px * f(m.m10) + py * f(m.m11) + pz * f(m.m12),
                px * f(m.m20) + py * f(m.m21) + pz * f(m.m22)};
    }
};

// Integers select the raw constructor, so 1000 is a w of 1.000.
inline constexpr LQuaternion LQuaternion::identity{0, 0, 0, 1000};

}  // namespace korvane::QMath
