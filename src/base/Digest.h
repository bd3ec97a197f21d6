#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Bytes.h"

namespace korvane {

/// Checksums and digests of whole byte runs.
class Digest final {
public:
    /// CRC-32 as zlib and gzip compute it; pass the previous result as `a_crc` to continue a run.
    static std::uint32_t Crc32(ByteSpan a_bytes, std::uint32_t a_crc = 0);
    static std::array<std::uint8_t, 16> Md5(ByteSpan a_bytes);
    /// The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(ByteSpan a_bytes);
};

}  // namespace korvane
