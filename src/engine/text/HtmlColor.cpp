/*
 * Reads a colour from a hexadecimal form or a name and yields nothing for any other text. Both
 * forms end in one 32-bit value, red in the top byte and alpha in the lowest, which FromRgba turns
 * into floats. The narrow overload widens its text and hands it to the wide one.
 */
#include "engine/text/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace korvane {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Names must be lower-case letters a to z and at most 16 long, or Parse can never match them. The
// array size has to change along with the entries.
constexpr std::array<NamedColor, 24> kNames{{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},   {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"clear", 0x00000000},  {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},
    {"green", 0x008000ff},  {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff},
    {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},
    {"olive", 0x808000ff},  {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},
    {"silver", 0xc0c0c0ff}, {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
}};

int HexDigit(char32_t a_char) {
    if (a_char >= '0' && a_char <= '9')
        return static_cast<int>(a_char - '0');
    if (a_char >= 'a' && a_char <= 'f')
        return static_cast<int>(a_char - 'a' + 10);
    if (a_char >= 'A' && a_char <= 'F')
        return static_cast<int>(a_char - 'A' + 10);
    return -1;
}

// Each byte maps from 0..255 to 0..1: 0xffa500ff becomes about (1, 0.647, 0, 1).
Color FromRgba(std::uint32_t a_rgba) {
    return {static_cast<float>((a_rgba >> 24) & 0xff) / 255.0f, static_cast<float>((a_rgba >> 16) & 0xff) / 255.0f,
            static_cast<float>((a_rgba >> 8) & 0xff) / 255.0f, static_cast<float>(a_rgba & 0xff) / 255.0f};
}

}  // namespace

std::optional<Color> HtmlColor::Parse(std::u32string_view a_text) {
    if (a_text.empty())
        return std::nullopt;
    if (a_text.front() == U'#') {
        const std::u32string_view digits = a_text.substr(1);
        const std::size_t count = digits.size();
        // These lengths keep the value within 32 bits: eight digits, or four that are each
        // doubled, fill it exactly.
        if (count != 3 && count != 4 && count != 6 && count != 8)
            return std::nullopt;
        std::uint32_t value = 0;
        for (char32_t digit : digits) {
            const int nibble = HexDigit(digit);
            if (nibble < 0)
                return std::nullopt;
            value = (value << 4) | static_cast<std::uint32_t>(nibble);
            // A short form repeats each digit: #f80 is #ff8800.
            if (count <= 4)
                value = (value << 4) | static_cast<std::uint32_t>(nibble);
        }
        // Without alpha digits the colour is opaque: "#f80" has become 0xff8800 and now turns into
        // 0xff8800ff, while "#f808" is already complete as 0xff880088.
        if (count == 3 || count == 6)
            value = (value << 8) | 0xff;
        return FromRgba(value);
    }
    if (a_text.size() > 16)
        return std::nullopt;
    std::string lower;
    for (char32_t c : a_text) {
        if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 'a';
        // Tested after lowering the case, so "Red" passes, while a space, digit or accented letter
        // ends the parse.
        if (c < 'a' || c > 'z')
            return std::nullopt;
        lower.push_back(static_cast<char>(c));
    }
    for (const NamedColor& named : kNames)
        if (named.name == lower)
            return FromRgba(named.rgba);
    return std::nullopt;
}

std::optional<Color> HtmlColor::Parse(std::string_view a_text) {
    std::u32string wide;
    for (unsigned char c : a_text) {
        // No colour form has characters beyond ASCII, and a byte of a UTF-8 sequence is not a code
        // point of its own. The unsigned loop variable makes this test work where char is signed.
        if (c >= 0x80)
            return std::nullopt;
        wide.push_back(c);
    }
    return Parse(std::u32string_view(wide));
}

}  // namespace korvane
