#pragma once

#include <cstdint>
#include <string_view>

#include "math/LUT.h"
#include "math/LVector2.h"

/// Hashes of battle values that are the same on every client. The index argument is kept for the
/// scripts' calls; it is neither read nor changed.
namespace korvane::QMath::HashCodeExtension {

[[nodiscard]] constexpr int32_t GetHash(uint8_t a_value, int32_t&) noexcept { return a_value; }
[[nodiscard]] constexpr int32_t GetHash(int8_t a_value, int32_t&) noexcept { return a_value; }
[[nodiscard]] constexpr int32_t GetHash(int16_t a_value, int32_t&) noexcept { return a_value; }
[[nodiscard]] constexpr int32_t GetHash(uint16_t a_value, int32_t&) noexcept { return a_value; }
[[nodiscard]] constexpr int32_t GetHash(int32_t a_value, int32_t&) noexcept { return a_value; }
[[nodiscard]] constexpr int32_t GetHash(uint32_t a_value, int32_t&) noexcept { return static_cast<int32_t>(a_value); }
[[nodiscard]] constexpr int32_t GetHash(bool a_value, int32_t&) noexcept { return a_value ? 1 : 0; }
[[nodiscard]] constexpr int32_t GetHash(int64_t a_value, int32_t&) noexcept { return wrap::Low32(a_value); }
[[nodiscard]] constexpr int32_t GetHash(uint64_t a_value, int32_t&) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a_value));
}
/// FNV-1a over the text's bytes; the empty text gives 0, as a missing one does.
[[nodiscard]] constexpr int32_t GetHash(std::string_view a_value, int32_t&) noexcept {
    if (a_value.empty()) {
        return 0;
    }
    uint32_t hash = 2166136261U;
    for (const char c : a_value) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    }
    return static_cast<int32_t>(hash);
}
[[nodiscard]] constexpr int32_t GetHash(LFloat a_value, int32_t&) noexcept { return PrimerLUT::GetPrimer(a_value._val); }
[[nodiscard]] constexpr int32_t GetHash(const LVector2& a_value, int32_t&) noexcept {
    return wrap::Add(PrimerLUT::GetPrimer(a_value._x), wrap::Mul(17, PrimerLUT::GetPrimer(a_value._y)));
}
[[nodiscard]] constexpr int32_t GetHash(const LVector3& a_value, int32_t&) noexcept {
    return wrap::Add(wrap::Add(PrimerLUT::GetPrimer(a_value._x), wrap::Mul(31, PrimerLUT::GetPrimer(a_value._y))),
                     wrap::Mul(37, PrimerLUT::GetPrimer(a_value._z)));
}

}  // namespace korvane::QMath::HashCodeExtension
