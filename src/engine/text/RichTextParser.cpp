/*
 * Turns a UTF-32 text into elements that share its indices, each with a kind and a colour, and
 * collects the picture placeholders on the way. `Parse` walks the text once; at a '<' it looks for
 * the closing '>' within the length limit and hands what lies between to `ReadTag`. `ReadTag`
 * either refuses, and the '<' becomes an ordinary character, or changes the colour stack or
 * appends a placeholder. The stack `m_colors` is the state the two share: its top colours the
 * elements that follow, and the base colour does when it is empty.
 */
#include "engine/text/RichTextParser.h"

#include "base/Utf8.h"
#include "engine/text/HtmlColor.h"
#include "engine/text/LineBreak.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace korvane {
namespace {

// Larger pictures would only stretch lines past any screen.
constexpr float kMaxQuadSide = 4096.0f;

// Clamps before scaling, so a channel outside 0 to 1 cannot wrap around in the byte. Halves round
// up: 0.5 gives 127.5, stored as 128.
glm::u8vec4 ToBytes(const Color& a_color) {
    const auto channel = [](float a_value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(a_value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(a_color.r), channel(a_color.g), channel(a_color.b), channel(a_color.a)};
}

// Folds only the capitals A to Z of `a_text`, so `a_word` must be given in lower case: "COLOR="
// matches "color=", but a capital in `a_word` would match nothing.
bool StartsWithWord(std::u32string_view a_text, std::string_view a_word) {
    if (a_text.size() < a_word.size())
        return false;
    for (std::size_t i = 0; i < a_word.size(); ++i) {
        char32_t c = a_text[i];
        if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 'a';
        if (c != static_cast<char32_t>(a_word[i]))
            return false;
    }
    return true;
}

std::u32string_view Unquoted(std::u32string_view a_value) {
    // Two characters at least, or a lone quote would count as both its opening and its closing one
    // and the length below would wrap around.
    if (a_value.size() >= 2 && (a_value.front() == '"' || a_value.front() == '\'') && a_value.back() == a_value.front())
        return a_value.substr(1, a_value.size() - 2);
    return a_value;
}

// "12", "12.5", ".5", with an optional "%" after it, as the link widget writes them.
std::optional<float> ParseSize(std::u32string_view a_value) {
    a_value = Unquoted(a_value);
    if (!a_value.empty() && a_value.back() == '%')
        a_value.remove_suffix(1);
    // Tested after the "%" is gone, so "%" alone is refused as empty.
    if (a_value.empty() || a_value.size() > 32)
        return std::nullopt;
    std::string ascii;
    for (char32_t c : a_value) {
        if (!((c >= '0' && c <= '9') || c == '.'))
            return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    char* end = nullptr;
    const float value = std::strtof(ascii.c_str(), &end);
    // The number must use up the whole string: "1.2.3" stops at the second point and "." converts
    // nothing, and both are refused.
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, 0.0f, kMaxQuadSide);
}

ETextElementKind KindOf(char32_t a_char) {
    // The order matters: newline and tab are below 0x20, so `IsInvisible` would claim them too if
    // it were asked first.
    if (a_char == '\n')
        return ETextElementKind::NewLine;
    if (LineBreak::IsBreakingSpace(a_char))
        return ETextElementKind::Space;
    if (LineBreak::IsInvisible(a_char))
        return ETextElementKind::Hidden;
    return ETextElementKind::Glyph;
}

}  // namespace

void RichTextParser::Parse(std::u32string_view a_text, bool a_richText, const Color& a_base, int a_fontSize,
                           std::vector<TextElement>& a_elements, std::vector<TextQuad>& a_quads) {
    // Elements kept from an earlier text need no clearing, since the loop below writes each index.
    // The colour stack does: a tag left open in the last text would otherwise colour this one.
    a_elements.resize(a_text.size());
    a_quads.clear();
    m_colors.clear();
    const glm::u8vec4 base = ToBytes(a_base);
    std::size_t i = 0;
    while (i < a_text.size()) {
        const char32_t c = a_text[i];
        if (a_richText && c == '<') {
            // A tag holds no '<', so every scan stops at the next one and the whole text is read once.
            const std::size_t limit = std::min(a_text.size(), i + kMaxTagLength);
            // The limit counts both brackets: with '<' at 0 the '>' may stand at 255 at the
            // latest, which leaves 254 code points between them.
            std::size_t close = i + 1;
            while (close < limit && a_text[close] != '>' && a_text[close] != '<')
                ++close;
            const std::size_t quadsBefore = a_quads.size();
            if (close < limit && a_text[close] == '>' &&
                ReadTag(a_text.substr(i + 1, close - i - 1), static_cast<int>(i), a_base, a_fontSize, a_quads)) {
                // Read after `ReadTag` has changed the stack, so an opening tag carries its own
                // colour and a closing tag the one outside it.
                const glm::u8vec4 color = m_colors.empty() ? base : m_colors.back();
                for (std::size_t k = i; k <= close; ++k)
                    a_elements[k] = {a_text[k], ETextElementKind::Hidden, color, -1};
                // `ReadTag` reports a placeholder only by the list having grown. The '<' then
                // stands for the picture and the rest of the tag stays hidden.
                if (a_quads.size() > quadsBefore) {
                    a_elements[i].kind = ETextElementKind::Quad;
                    a_elements[i].quad = static_cast<int>(quadsBefore);
                }
                i = close + 1;
                continue;
            }
        }
        // A '<' that opens no valid tag lands here and advances by one, so what follows it is read
        // as text of its own.
        a_elements[i] = {c, KindOf(c), m_colors.empty() ? base : m_colors.back(), -1};
        ++i;
    }
}

// Returning false makes the caller show the tag as text, so each refusal comes before the stack or
// `a_quads` is changed.
bool RichTextParser::ReadTag(std::u32string_view a_tag, int a_start, const Color& a_base, int a_fontSize,
                             std::vector<TextQuad>& a_quads) {
    if (StartsWithWord(a_tag, "color=")) {
        const std::optional<Color> color = HtmlColor::Parse(Unquoted(a_tag.substr(6)));
        if (!color)
            return false;
        // The alpha is multiplied by the base's, not by that of an enclosing tag, so nesting does
        // not fade twice: 0.5 on a base of 0.5 gives 0.25 at any depth.
        m_colors.push_back(ToBytes({color->r, color->g, color->b, color->a * a_base.a}));
        return true;
    }
    if (a_tag.size() == 6 && StartsWithWord(a_tag, "/color")) {
        if (m_colors.empty())
            return false;
        m_colors.pop_back();
        return true;
    }
    // The name must end here: "quad", "quad x=1" and "quad/" pass, "quads" is text.
    if (!StartsWithWord(a_tag, "quad") || (a_tag.size() > 4 && a_tag[4] != ' ' && a_tag[4] != '/'))
        return false;
    std::u32string_view body = a_tag.substr(4);
    // Without this the slash would stick to the last value, and "x=20/" would not parse as a size.
    if (!body.empty() && body.back() == '/')
        body.remove_suffix(1);
    TextQuad quad;
    quad.charIndex = a_start;
    std::u32string name;
    std::optional<float> width;
    std::optional<float> height;
    // Attributes are key=value, split at spaces; a piece without '=' belongs to the value before
    // it, so that a name may hold spaces as the link widget's pattern allows.
    bool open = false;
    std::u32string_view value;
    std::u32string_view key;
    // Stores the value held open, once its end is known: when the next key begins, and once more
    // after the loop. Keys are case-sensitive, unlike tag names; unknown ones are dropped, and a
    // repeated key replaces the earlier value.
    auto finish = [&] {
        if (!open)
            return;
        if (key == U"name")
            name = std::u32string(Unquoted(value));
        else if (key == U"x")
            width = ParseSize(value);
        else if (key == U"y")
            height = ParseSize(value);
        open = false;
    };
    std::size_t at = 0;
    while (at < body.size()) {
        while (at < body.size() && body[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < body.size() && body[end] != ' ')
            ++end;
        if (end == at)
            break;
        const std::u32string_view piece = body.substr(at, end - at);
        const std::size_t equals = piece.find('=');
        if (equals == std::u32string_view::npos || equals == 0) {
            // Stretches the value to the end of this piece, spaces between included. In " name=a b
            // x=20" the value "a" starts at 6 and the piece "b" ends at 9, so the value becomes
            // the 3 characters "a b". With no key open yet, the piece is ignored.
            if (open)
                value = body.substr(static_cast<std::size_t>(value.data() - body.data()),
                                    end - static_cast<std::size_t>(value.data() - body.data()));
        } else {
            finish();
            key = piece.substr(0, equals);
            value = piece.substr(equals + 1);
            open = true;
        }
        at = end;
    }
    finish();
    quad.name = Utf8::FromUtf32(name);
    const float fontSize = static_cast<float>(a_fontSize);
    // A given size is scaled first and capped after, so 3000 at scale 2 becomes 4096. A size that
    // is absent or did not parse takes the font size, which is not scaled.
    quad.width = width ? std::min(*width * m_pictureScale, kMaxQuadSide) : fontSize;
    quad.height = height ? std::min(*height * m_pictureScale, kMaxQuadSide) : fontSize;
    a_quads.push_back(std::move(quad));
    return true;
}

}  // namespace korvane
