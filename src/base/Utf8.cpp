#include "base/Utf8.h"

#include <utf8cpp/utf8.h>

namespace korvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls `a_visit(start, length, codePoint)` for each code point in order until it returns false;
// a broken byte is visited alone with U+FFFD.
template <class Visit>
void Walk(std::string_view a_text, Visit&& a_visit) {
    const char* const begin = a_text.data();
    const char* const end = begin + a_text.size();
    const char* at = begin;
    while (at < end) {
        const char* const broken = utf8::find_invalid(at, end);
        while (at < broken) {
            const char* const start = at;
            const char32_t codePoint = utf8::unchecked::next(at);
            if (!a_visit(static_cast<std::size_t>(start - begin), static_cast<std::size_t>(at - start), codePoint))
                return;
        }
        if (broken == end)
            return;
        if (!a_visit(static_cast<std::size_t>(broken - begin), std::size_t{1}, kReplacement))
            return;
        at = broken + 1;
    }
}

}  // namespace

bool Utf8::IsValid(std::string_view a_text) {
    return utf8::is_valid(a_text.begin(), a_text.end());
}

std::string Utf8::Sanitize(std::string_view a_text) {
    std::string out;
    out.reserve(a_text.size());
    Walk(a_text, [&](std::size_t, std::size_t, char32_t a_codePoint) {
        Append(out, a_codePoint);
        return true;
    });
    return out;
}

std::size_t Utf8::Length(std::string_view a_text) {
    std::size_t count = 0;
    Walk(a_text, [&](std::size_t, std::size_t, char32_t) {
        ++count;
        return true;
    });
    return count;
}

std::size_t Utf8::ByteOffset(std::string_view a_text, std::size_t a_index) {
    std::size_t offset = a_text.size();
    std::size_t count = 0;
    Walk(a_text, [&](std::size_t a_start, std::size_t, char32_t) {
        if (count++ < a_index)
            return true;
        offset = a_start;
        return false;
    });
    return offset;
}

std::size_t Utf8::CodePointIndex(std::string_view a_text, std::size_t a_offset) {
    std::size_t count = 0;
    Walk(a_text, [&](std::size_t a_start, std::size_t a_length, char32_t) {
        if (a_start + a_length > a_offset)
            return false;
        ++count;
        return true;
    });
    return count;
}

std::string_view Utf8::Substring(std::string_view a_text, std::size_t a_start, std::size_t a_length) {
    const std::size_t from = ByteOffset(a_text, a_start);
    const std::string_view rest = a_text.substr(from);
    return rest.substr(0, a_length == npos ? npos : ByteOffset(rest, a_length));
}

std::size_t Utf8::IndexOf(std::string_view a_text, std::string_view a_part, std::size_t a_from) {
    if (a_part.empty())
        return a_from <= Length(a_text) ? a_from : npos;
    std::size_t index = 0;
    std::size_t found = npos;
    Walk(a_text, [&](std::size_t a_start, std::size_t, char32_t) {
        if (index >= a_from && a_text.substr(a_start).starts_with(a_part)) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

std::u32string Utf8::ToUtf32(std::string_view a_text) {
    std::u32string out;
    ToUtf32(a_text, out);
    return out;
}

void Utf8::ToUtf32(std::string_view a_text, std::u32string& a_out) {
    a_out.clear();
    a_out.reserve(a_text.size());
    Walk(a_text, [&](std::size_t, std::size_t, char32_t a_codePoint) {
        a_out += a_codePoint;
        return true;
    });
}

std::string Utf8::FromUtf32(std::u32string_view a_text) {
    std::string out;
    out.reserve(a_text.size());
    for (const char32_t codePoint : a_text)
        Append(out, codePoint);
    return out;
}

void Utf8::Append(std::string& a_out, char32_t a_codePoint) {
    if (a_codePoint > 0x10FFFF || (a_codePoint >= 0xD800 && a_codePoint <= 0xDFFF))
        a_codePoint = kReplacement;
    utf8::unchecked::append(static_cast<std::uint32_t>(a_codePoint), std::back_inserter(a_out));
}

}  // namespace korvane
