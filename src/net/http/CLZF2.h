#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

/// The lobby channel's compression: requests go out as gzip streams, replies come back as zlib
/// streams whose 2-byte header is skipped and whose deflate data is read to its end.
class CLZF2 {
public:
    /// A reply never inflates beyond this; a larger one is refused as damaged.
    static constexpr std::size_t kMaxInflated = std::size_t{64} << 20;

    static std::string CompressGZip(std::string_view a_rawData);
    /// Skips 2 bytes and inflates the raw deflate stream after them; whatever follows its end
    /// (the checksum, padding) is ignored. Throws `std::runtime_error` for data that is not a
    /// whole deflate stream, or that inflates beyond `a_nMaxSize`.
    static std::string UnGZip(std::string_view a_byteArray, std::size_t a_nMaxSize = kMaxInflated);
};

/// Standard Base64 with "=" padding.
std::string Base64Encode(std::string_view a_bytes);
/// White space inside and around the text is skipped, as servers break lines in it and end it with
/// one. Throws `std::runtime_error` for text that is not Base64.
std::string Base64Decode(std::string_view a_text);

}  // namespace korvane
