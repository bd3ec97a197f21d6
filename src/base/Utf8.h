#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

/// UTF-8 text measured in code points, as every length and position in the host's text is. Each
/// byte of a broken sequence counts as one code point, so damaged text is measured, cut and
/// searched consistently instead of failing.
class Utf8 final {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    static bool IsValid(std::string_view a_text);
    /// The text with each broken sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view a_text);

    static std::size_t Length(std::string_view a_text);
    /// Where code point `a_index` starts, in bytes; the text's size when it is past the end.
    static std::size_t ByteOffset(std::string_view a_text, std::size_t a_index);
    /// The index of the code point that holds byte `a_offset`; the length when it is past the end.
    static std::size_t CodePointIndex(std::string_view a_text, std::size_t a_offset);
    /// Up to `a_length` code points from code point `a_start`; clamped to the text.
    static std::string_view Substring(std::string_view a_text, std::size_t a_start, std::size_t a_length = npos);
    /// The code point position of the first `a_part` at or after code point `a_from`, or npos.
    static std::size_t IndexOf(std::string_view a_text, std::string_view a_part, std::size_t a_from = 0);

    static std::u32string ToUtf32(std::string_view a_text);
    /// The same into `a_out`, whose storage is reused: for callers that decode every frame.
    static void ToUtf32(std::string_view a_text, std::u32string& a_out);
    /// Values that are no code point (surrogates, beyond U+10FFFF) become U+FFFD.
    static std::string FromUtf32(std::u32string_view a_text);
    static void Append(std::string& a_out, char32_t a_codePoint);
};

}  // namespace korvane
