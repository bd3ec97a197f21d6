/*
 * Passes byte runs to zlib for the CRC and to OpenSSL for MD5, keeping nothing between calls.
 */
#include "base/Digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace korvane {

// An empty run returns `a_crc` unchanged. It must not reach zlib, which answers a null pointer
// with its starting value and would lose the running result.
std::uint32_t Digest::Crc32(ByteSpan a_bytes, std::uint32_t a_crc) {
    uLong crc = a_crc;
    // zlib takes lengths as uInt; feed long runs in pieces.
    while (!a_bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(a_bytes.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, a_bytes.data(), static_cast<uInt>(piece));
        a_bytes = a_bytes.subspan(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

std::array<std::uint8_t, 16> Digest::Md5(ByteSpan a_bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(a_bytes.data(), a_bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

std::string Digest::Md5Hex(ByteSpan a_bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t byte : Md5(a_bytes)) {
        // High half first, so 0x0A becomes "0a".
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

}  // namespace korvane
