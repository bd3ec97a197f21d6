/*
 * Writes an integer as text from a format letter and an optional digit count. The count is parsed
 * first, and a malformed one falls back to the plain number. Decimal kinds then lay out the
 * unsigned magnitude and add the minus sign last, while hexadecimal works on the raw bits and
 * returns early.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::QMath {

/// A whole number in a numeric format: "D<n>" pads with zeros to n digits, "F<n>" and "N<n>" add n
/// decimals ("N" also groups thousands with commas), "X<n>" writes hexadecimal; anything else writes
/// the plain number.
[[nodiscard]] inline std::string FormatNumber(int32_t a_value, std::string_view a_format) {
    if (a_format.empty()) {
        return std::to_string(a_value);
    }
    // Clearing this bit turns an ASCII lower-case letter into upper case, so "d3" acts as "D3".
    const char kind = static_cast<char>(a_format[0] & ~0x20);
    // −1 means no count was given, which differs from 0: "F" writes two decimals, "F0" none.
    int width = -1;
    if (a_format.size() > 1) {
        width = 0;
        for (const char digit : a_format.substr(1)) {
            if (digit < '0' || digit > '9' || width > 99) {
                return std::to_string(a_value);
            }
            width = width * 10 + (digit - '0');
        }
    }
    const bool negative = a_value < 0;
    // Negating as unsigned 64-bit also handles the most negative value.
    const uint64_t magnitude = negative ? 0ULL - static_cast<uint64_t>(static_cast<int64_t>(a_value))
                                        : static_cast<uint64_t>(a_value);
    std::string digits = std::to_string(magnitude);
    switch (kind) {
        case 'D':
            if (width > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
            }
            break;
        case 'N':
            // Working from the right keeps the remaining positions valid: 1234567 becomes
            // 1234,567, then 1,234,567.
            for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
                digits.insert(static_cast<size_t>(at), 1, ',');
            }
            [[fallthrough]];
        case 'F':
            if (width != 0) {
                digits += "." + std::string(static_cast<size_t>(width < 0 ? 2 : width), '0');
            }
            break;
        case 'X': {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uint32_t bits = static_cast<uint32_t>(a_value);
            std::string hex;
            do {
                hex.insert(hex.begin(), (a_format[0] == 'x' ? "0123456789abcdef" : kHex)[bits & 15U]);
                bits >>= 4;
            } while (bits != 0);
            if (width > static_cast<int>(hex.size())) {
                hex.insert(0, static_cast<size_t>(width) - hex.size(), '0');
            }
            return hex;
        }
        default:
            break;
    }
    // The sign is not counted in the width: −5 with "D3" gives "-005".
    return negative ? "-" + digits : digits;
}

}  // namespace korvane::QMath
