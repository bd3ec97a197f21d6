#include "ui/widgets/LinkMarkup.h"

#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Utf8.h"
#include "engine/text/RichTextParser.h"

namespace korvane::LinkMarkup {
namespace {

// RE2 matches in time linear in the text, whatever the text holds: chat lines come from other players, and a
// backtracking matcher lets one crafted line freeze every client that shows it.
const RE2& MakePattern(const char* a_pattern) {
    RE2::Options options;
    options.set_dot_nl(true);
    options.set_log_errors(false);
    return *new RE2(a_pattern, options);
}

const RE2& ImageRegex() {
    static const RE2& pattern =
        MakePattern(R"(<quad name=(.+?) x=(\d*\.?\d+%?) y=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

const RE2& HrefRegex() {
    static const RE2& pattern = MakePattern(R"(<a color=(.+?) data=(.*?)>(.*?)(</a>))");
    return pattern;
}

std::string_view View(const re2::StringPiece& a_piece) {
    return {a_piece.data(), a_piece.size()};
}

// "24", "12.5", ".5" or "50%": the number, kept to the sides the text can lay out.
float ParseSide(std::string_view a_value) {
    if (!a_value.empty() && a_value.back() == '%')
        a_value.remove_suffix(1);
    const std::string digits(a_value);
    const float value = std::strtof(digits.c_str(), nullptr);
    return std::isfinite(value) ? std::clamp(value, 0.0f, kMaxPictureSide) : 0.0f;
}

// Counts code points as the text's generator does, a whole text in pieces, so that a long line is measured once.
class CodePointCounter {
public:
    explicit CodePointCounter(std::string_view a_text) : m_text(a_text) {}
    /// Code points before byte `a_offset`; offsets must not go backwards.
    int At(std::size_t a_offset) {
        m_count += Utf8::Length(m_text.substr(m_offset, a_offset - m_offset));
        m_offset = a_offset;
        return static_cast<int>(m_count);
    }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
    std::size_t m_count = 0;
};

}  // namespace

void ExpandLinks(std::string_view a_text, std::string& a_out, std::vector<Link>& a_links) {
    a_out.clear();
    a_links.clear();
    const re2::StringPiece input(a_text.data(), a_text.size());
    re2::StringPiece groups[5];
    std::size_t next = 0;
    int length = 0;
    while (next < a_text.size() && HrefRegex().Match(input, next, a_text.size(), RE2::UNANCHORED, groups, 5)) {
        const auto start = static_cast<std::size_t>(groups[0].data() - a_text.data());
        const std::string_view before = a_text.substr(next, start - next);
        const std::string_view color = View(groups[1]);
        const std::string_view shown = View(groups[3]);
        a_out.append(before).append("<color=").append(color).append(">");
        length += static_cast<int>(Utf8::Length(before) + Utf8::Length(color)) + 8;
        const int shownLength = static_cast<int>(Utf8::Length(shown));
        a_links.push_back({length * 4, (length + shownLength) * 4 - 1, std::string(View(groups[2]))});
        a_out.append(shown).append("</color>");
        length += shownLength + 8;
        next = start + groups[0].size();
    }
    a_out.append(a_text.substr(std::min(next, a_text.size())));
}

void FindPictures(std::string_view a_text, std::vector<Picture>& a_pictures) {
    a_pictures.clear();
    re2::StringPiece groups[5];
    CodePointCounter counter(a_text);
    // Tag by tag as the text's layout reads them: from a "<" to the first ">", with no "<" between and no
    // more than the layout's longest tag in all. What the layout draws as text is no picture: one laid over
    // it would leave part of the tag showing.
    std::size_t start = a_text.find('<');
    while (start != std::string_view::npos) {
        const std::size_t close = a_text.find_first_of("<>", start + 1);
        if (close == std::string_view::npos)
            return;
        if (a_text[close] == '<') {
            start = close;
            continue;
        }
        const std::string_view tag = a_text.substr(start, close - start + 1);
        if (Utf8::Length(tag) <= RichTextParser::kMaxTagLength &&
            ImageRegex().Match(re2::StringPiece(tag.data(), tag.size()), 0, tag.size(), RE2::ANCHOR_BOTH, groups, 5))
            a_pictures.push_back({counter.At(start) * 4 + 3, std::string(View(groups[1])), ParseSide(View(groups[2])),
                                  ParseSide(View(groups[3]))});
        start = a_text.find('<', close + 1);
    }
}

}  // namespace korvane::LinkMarkup
