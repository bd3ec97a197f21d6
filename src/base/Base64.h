#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace korvane {

/// Base64 with the standard alphabet and "=" padding.
class Base64 final {
public:
    static std::string Encode(ByteSpan a_bytes);
    /// White space (spaces, tabs, line breaks) is skipped wherever it stands; any other character outside the alphabet,
    /// a wrong length or misplaced padding yields nothing.
    static std::optional<Bytes> Decode(std::string_view a_text);
};

}  // namespace korvane
