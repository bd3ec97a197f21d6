#pragma once

#include "math/LMath.h"
#include "math/LVector2.h"
#include "math/LVector3.h"

/// The vector helpers of LMath: products, frame transforms and stepping toward a point.
namespace korvane::QMath::LMath {

[[nodiscard]] constexpr LVector2 Lerp(const LVector2& a, const LVector2& b, LFloat a_f) noexcept {
    return LVector2::Lerp(a, b, a_f);
}
[[nodiscard]] constexpr LVector3 Lerp(const LVector3& a, const LVector3& b, LFloat a_f) noexcept {
    return LVector3::Lerp(a, b, a_f);
}
[[nodiscard]] constexpr LFloat Dot(const LVector2& u, const LVector2& v) noexcept { return LVector2::Dot(u, v); }
[[nodiscard]] constexpr LFloat Dot2D(const LVector2& u, const LVector2& v) noexcept { return LVector2::Dot(u, v); }
[[nodiscard]] constexpr LFloat Dot(const LVector3& a_lhs, const LVector3& a_rhs) noexcept {
    return LVector3::Dot(a_lhs, a_rhs);
}
[[nodiscard]] constexpr LVector3 Cross(const LVector3& a_lhs, const LVector3& a_rhs) noexcept {
    return LVector3::Cross(a_lhs, a_rhs);
}
[[nodiscard]] constexpr LFloat Cross2D(const LVector2& u, const LVector2& v) noexcept { return LVector2::Cross(u, v); }

/// A point of an axis frame in world space; the products and their sum are 32-bit.
[[nodiscard]] constexpr LVector3 Transform(const LVector3& a_point, const LVector3& a_axisX, const LVector3& a_axisY,
                                           const LVector3& a_axisZ, const LVector3& a_trans) noexcept {
    const auto component = [&](int32_t LVector3::*a_c) {
        const int32_t sum = wrap::Add(wrap::Add(wrap::Mul(a_point._x, a_axisX.*a_c), wrap::Mul(a_point._y, a_axisY.*a_c)),
                                      wrap::Mul(a_point._z, a_axisZ.*a_c));
        return wrap::Add(a_trans.*a_c, sum / 1000);
    };
    return {true, component(&LVector3::_x), component(&LVector3::_y), component(&LVector3::_z)};
}
/// As above with a uniform scale, taken from the scale's x alone; products and sum are 64-bit.
[[nodiscard]] constexpr LVector3 Transform(const LVector3& a_point, const LVector3& a_axisX, const LVector3& a_axisY,
                                           const LVector3& a_axisZ, const LVector3& a_trans,
                                           const LVector3& a_scale) noexcept {
    const int64_t s = a_scale._x;
    const int64_t sx = s * a_point._x;
    const int64_t sy = s * a_point._y;
    const int64_t sz = s * a_point._z;
    const auto component = [&](int32_t LVector3::*a_c) {
        const int64_t sum = wrap::Add64(wrap::Add64(wrap::Mul64(sx, a_axisX.*a_c), wrap::Mul64(sy, a_axisY.*a_c)),
                                        wrap::Mul64(sz, a_axisZ.*a_c));
        return wrap::Add(a_trans.*a_c, wrap::Low32(sum / 1000000));
    };
    return {true, component(&LVector3::_x), component(&LVector3::_y), component(&LVector3::_z)};
}
/// The frame is given by its forward axis, with up kept as the world's.
[[nodiscard]] constexpr LVector3 Transform(const LVector3& a_point, const LVector3& a_forward,
                                           const LVector3& a_trans) noexcept {
    const LVector3 right = LVector3::Cross(LVector3::up, a_forward);
    return Transform(a_point, right, LVector3::up, a_forward, a_trans);
}
[[nodiscard]] constexpr LVector3 Transform(const LVector3& a_point, const LVector3& a_forward, const LVector3& a_trans,
                                           const LVector3& a_scale) noexcept {
    const LVector3 right = LVector3::Cross(LVector3::up, a_forward);
    return Transform(a_point, right, LVector3::up, a_forward, a_trans, a_scale);
}

/// At most dt further from `from` toward `to`.
[[nodiscard]] constexpr LVector3 MoveTowards(const LVector3& a_from, const LVector3& a_to, LFloat a_dt) {
    LVector3 d = a_to - a_from;
    if (d.GetSqrMagnitude()._val > Sqr(a_dt)._val) {
        return a_from + d.Normalize(a_dt);
    }
    return a_to;
}
/// The angle in radians between two unit vectors.
[[nodiscard]] constexpr LFloat AngleInt(const LVector3& a_lhs, const LVector3& a_rhs) noexcept {
    return Acos(LVector3::Dot(a_lhs, a_rhs));
}

}  // namespace korvane::QMath::LMath
