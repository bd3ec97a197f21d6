#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The bytes of a text, for codecs that take bytes.
inline ByteSpan AsBytes(std::string_view a_text) {
    return {reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size()};
}

/// Bytes read as a text (a Lua string, a UTF-8 body).
inline std::string_view AsText(ByteSpan a_bytes) {
    return {reinterpret_cast<const char*>(a_bytes.data()), a_bytes.size()};
}

inline Bytes ToBytes(std::string_view a_text) {
    const ByteSpan bytes = AsBytes(a_text);
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace korvane
