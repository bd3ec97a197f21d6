#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Vector3.h"
#include "math/Wrap.h"

namespace korvane {

namespace QMath {
/// Three whole numbers as the view's effect players take them. The engine keeps no integer vector of
/// its own, so this plain triple is the one `Vector3Int` converts to and from.
struct EngineVector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};
}  // namespace QMath

/// A position or scale in milli-units exchanged with the battle view's effect players: 1000 is one world
/// unit or one whole scale. Not the engine's integer vector.
struct Vector3Int {
    static constexpr int32_t intRate = 1000;
    static constexpr float floatRate = 1000.0f;

    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    static const Vector3Int zero;
    static const Vector3Int one;

    constexpr Vector3Int() noexcept = default;
    constexpr Vector3Int(int32_t a_nX, int32_t a_nY, int32_t a_nZ) noexcept : x(a_nX), y(a_nY), z(a_nZ) {}
    constexpr explicit Vector3Int(const QMath::EngineVector3Int& a_vector) noexcept
        : x(a_vector.x), y(a_vector.y), z(a_vector.z) {}

    constexpr void Set(int32_t a_nX, int32_t a_nY, int32_t a_nZ) noexcept {
        x = a_nX;
        y = a_nY;
        z = a_nZ;
    }
    [[nodiscard]] constexpr int32_t Square() const noexcept {
        using namespace QMath;
        return wrap::Add(wrap::Add(wrap::Mul(x, x), wrap::Mul(y, y)), wrap::Mul(z, z));
    }
    /// Each component becomes +1000, -1000 or 0 by its sign; returns the result.
    constexpr Vector3Int GetSign() noexcept {
        const auto sign = [](int32_t a_v) { return a_v > 0 ? intRate : (a_v < 0 ? -intRate : 0); };
        x = sign(x);
        y = sign(y);
        z = sign(z);
        return *this;
    }
    [[nodiscard]] constexpr Vector3 ToVector3() const noexcept {
        return {static_cast<float>(x) / floatRate, static_cast<float>(y) / floatRate,
                static_cast<float>(z) / floatRate};
    }
    [[nodiscard]] static constexpr Vector3Int FromVector3(const Vector3& a_pos) noexcept {
        using QMath::wrap::Truncate32;
        return {Truncate32(floatRate * a_pos.x), Truncate32(floatRate * a_pos.y), Truncate32(floatRate * a_pos.z)};
    }
    [[nodiscard]] constexpr QMath::EngineVector3Int ToHalvexVector3Int() const noexcept { return {x, y, z}; }

    [[nodiscard]] constexpr bool Equals(const Vector3Int& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        using namespace QMath;
        return wrap::Add(wrap::Mul(wrap::Add(wrap::Mul(x, 31), y), 31), z);
    }

    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) noexcept = default;
    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) noexcept {
        using namespace QMath;
        return {wrap::Add(a.x, b.x), wrap::Add(a.y, b.y), wrap::Add(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) noexcept {
        using namespace QMath;
        return {wrap::Sub(a.x, b.x), wrap::Sub(a.y, b.y), wrap::Sub(a.z, b.z)};
    }
    /// Milli-units times milli-units: each product is cut to 32 bits, then scaled back.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) noexcept {
        using namespace QMath;
        return {wrap::Mul(a.x, b.x) / intRate, wrap::Mul(a.y, b.y) / intRate, wrap::Mul(a.z, b.z) / intRate};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int32_t a_k) noexcept {
        using namespace QMath;
        return {wrap::Mul(a.x, a_k) / intRate, wrap::Mul(a.y, a_k) / intRate, wrap::Mul(a.z, a_k) / intRate};
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{Vector3Int::intRate, Vector3Int::intRate, Vector3Int::intRate};

}  // namespace korvane
