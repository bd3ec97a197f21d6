/*
 * Converts between groups of three bytes and groups of four characters, since both hold 24 bits.
 * Each direction gathers a group in one integer, earliest input in the highest bits, then cuts it
 * at the other width. The decoding table is built from the alphabet at compile time, so the two
 * cannot drift apart.
 */
#include "base/Base64.h"

#include <array>

namespace korvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    // -1 marks a character outside the alphabet.
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = MakeValues();

bool IsSpace(char a_c) {
    return a_c == ' ' || a_c == '\t' || a_c == '\r' || a_c == '\n' || a_c == '\f' || a_c == '\v';
}

}  // namespace

std::string Base64::Encode(ByteSpan a_bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((a_bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= a_bytes.size(); i += 3) {
        const std::uint32_t v = (a_bytes[i] << 16) | (a_bytes[i + 1] << 8) | a_bytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = a_bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits. The single byte 0x4D gives 0x4D0000, indices 19 and
        // 16, and so "TQ==".
        const std::uint32_t v = (a_bytes[i] << 16) | (rest == 2 ? a_bytes[i + 1] << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view a_text) {
    Bytes out;
    out.reserve(a_text.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;
    int padding = 0;
    for (const char c : a_text) {
        if (IsSpace(c))
            continue;
        if (c == '=') {
            // Padding only completes a group that holds two or three characters.
            if (filled + padding < 2)
                return std::nullopt;
            ++padding;
            if (filled + padding > 4)
                return std::nullopt;
            continue;
        }
        const std::int8_t value = kValues[static_cast<unsigned char>(c)];
        // Once padding has begun, only more padding or white space may follow.
        if (value < 0 || padding > 0)
            return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++filled == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // The text ended on a full group; empty text gives empty bytes, not a failure.
    if (filled == 0 && padding == 0)
        return out;
    // Padding is required: "TQ==" decodes, but "TQ" and "TQ=" do not.
    if (filled + padding != 4)
        return std::nullopt;
    // Two characters carry 12 bits, so the low 4 are dropped; three carry 18, so the low 2 are.
    if (filled == 2) {
        out.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (filled == 3) {
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    } else {
        return std::nullopt;
    }
    return out;
}

}  // namespace korvane
