#pragma once

#include <cmath>

#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "math/LMathVector.h"
#include "math/LRect.h"
#include "math/LVectorInt.h"

/// Conversions between the fixed-point types, the integer vectors and the engine's float types, and the
/// angle of a ground direction.
namespace korvane::QMath::LMathExtension {

[[nodiscard]] constexpr LVector2 ToLVector2(const LVector2Int& a_vec) noexcept {
    return {a_vec.m_X, a_vec.m_Y};
}
[[nodiscard]] constexpr LVector3 ToLVector3(const LVector3Int& a_vec) noexcept {
    return {a_vec.m_X, a_vec.m_Y, a_vec.m_Z};
}
/// Truncated toward zero, not floored.
[[nodiscard]] constexpr LVector2Int ToLVector2Int(const LVector2& a_vec) noexcept {
    return {a_vec._x / 1000, a_vec._y / 1000};
}
[[nodiscard]] constexpr LVector3Int ToLVector3Int(const LVector3& a_vec) noexcept {
    return {a_vec._x / 1000, a_vec._y / 1000, a_vec._z / 1000};
}
[[nodiscard]] constexpr LVector2Int Floor(const LVector2& a_vec) noexcept {
    return {LMath::FloorToInt(a_vec.GetX()), LMath::FloorToInt(a_vec.GetY())};
}
[[nodiscard]] constexpr LVector3Int Floor(const LVector3& a_vec) noexcept {
    return {LMath::FloorToInt(a_vec.GetX()), LMath::FloorToInt(a_vec.GetY()), LMath::FloorToInt(a_vec.GetZ())};
}
[[nodiscard]] constexpr LFloat ToLFloat(float a_v) noexcept {
    return LMath::ToLFloat(a_v);
}
[[nodiscard]] constexpr LFloat ToLFloat(int32_t a_v) noexcept {
    return LMath::ToLFloat(a_v);
}
[[nodiscard]] constexpr LFloat ToLFloat(int64_t a_v) noexcept {
    return LMath::ToLFloat(a_v);
}

/// Degrees of the direction (x, y), measured from +y toward +x.
[[nodiscard]] constexpr LFloat GetAngle(LFloat a_x, LFloat a_y) noexcept {
    return LFloat::FromRaw(wrap::Low32(wrap::Wide(LMath::Rad2Deg._val, LMath::Atan2(a_x, a_y)._val) / 1000));
}
/// Whole degrees in −180 … 180 from the C library's single-precision arc tangent: the one angle function
/// here that rests on floating point.
[[nodiscard]] inline int32_t GetAngle(int32_t a_x, int32_t a_y) noexcept {
    const float radians = std::atan2(static_cast<float>(a_x), static_cast<float>(a_y));
    const float product = radians * 180.0f;
    const float degrees = product / 3.1415927f;
    return wrap::Truncate32(degrees);
}
/// Radians of the direction (x, y) from +y toward +x: x goes in as the first argument of Atan2.
[[nodiscard]] constexpr LFloat GetArcRadian(LFloat a_x, LFloat a_y) noexcept {
    return LMath::Atan2(a_x, a_y);
}

[[nodiscard]] constexpr LVector2 RightVec(const LVector2& a_vec) noexcept {
    return {true, a_vec._y, wrap::Neg(a_vec._x)};
}
[[nodiscard]] constexpr LVector2 LeftVec(const LVector2& a_vec) noexcept {
    return {true, wrap::Neg(a_vec._y), a_vec._x};
}
[[nodiscard]] constexpr LVector2 BackVec(const LVector2& a_vec) noexcept {
    return {true, wrap::Neg(a_vec._x), wrap::Neg(a_vec._y)};
}
[[nodiscard]] constexpr LFloat Abs(LFloat a_val) noexcept {
    return LMath::Abs(a_val);
}

[[nodiscard]] constexpr Vector2 ToVector2(const LVector2& a_vec) noexcept {
    return {static_cast<float>(a_vec._x) * 0.001f, static_cast<float>(a_vec._y) * 0.001f};
}
[[nodiscard]] constexpr Vector3 ToVector3(const LVector2& a_vec) noexcept {
    return {static_cast<float>(a_vec._x) * 0.001f, static_cast<float>(a_vec._y) * 0.001f, 0.0f};
}
[[nodiscard]] constexpr Vector3 ToVector3XZ(const LVector2& a_vec, LFloat a_y) noexcept {
    return {static_cast<float>(a_vec._x) * 0.001f, static_cast<float>(a_y._val) * 0.001f,
            static_cast<float>(a_vec._y) * 0.001f};
}
[[nodiscard]] constexpr Vector3 ToVector3XZ(const LVector2& a_vec) noexcept {
    return {static_cast<float>(a_vec._x) * 0.001f, 0.0f, static_cast<float>(a_vec._y) * 0.001f};
}
[[nodiscard]] constexpr Vector3 ToVector3(const LVector3& a_vec) noexcept {
    return {static_cast<float>(a_vec._x) * 0.001f, static_cast<float>(a_vec._y) * 0.001f,
            static_cast<float>(a_vec._z) * 0.001f};
}
[[nodiscard]] constexpr Rect ToRect(const LRect& a_rect) noexcept {
    const Vector2 position = ToVector2(a_rect.GetPosition());
    const Vector2 size = ToVector2(a_rect.GetSize());
    return {position.x, position.y, size.x, size.y};
}

}  // namespace korvane::QMath::LMathExtension
