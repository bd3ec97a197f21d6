#pragma once

#include "engine/scene/Color.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane {

enum class ETextElementKind : std::uint8_t {
    /// Drawn from the font.
    Glyph,
    /// Takes room, draws nothing, and a line may end after it.
    Space,
    NewLine,
    /// Markup and characters that take no room.
    Hidden,
    /// The first code point of a picture placeholder: takes the picture's room.
    Quad,
};

/// One code point of a text, with what the markup made of it.
struct TextElement {
    char32_t codePoint = 0;
    ETextElementKind kind = ETextElementKind::Glyph;
    glm::u8vec4 color{255};
    /// For `Quad`: its index among the placeholders.
    int quad = -1;
};

/// Reads the markup of a text. `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>` (see
/// `HtmlColor`) colour what follows up to the matching `</color>` or the text's end; colours nest.
/// `<quad .../>` keeps room for a picture. Anything else, a `</color>` with none open, or a tag of
/// more than `kMaxTagLength` code points, is text. Every code point of the source gives one element.
class RichTextParser final {
public:
    static constexpr std::size_t kMaxTagLength = 256;

    /// A tag's colour replaces `a_base`'s red, green and blue, and its alpha multiplies `a_base`'s,
    /// so that fading the text fades its coloured parts too. A placeholder without x or y takes
    /// `a_fontSize` for them.
    void Parse(std::u32string_view a_text, bool a_richText, const Color& a_base, int a_fontSize,
               std::vector<TextElement>& a_elements, std::vector<TextQuad>& a_quads);
    /// Pixels a unit for the sizes a placeholder gives: a text on a scaled canvas keeps room for its pictures
    /// at that scale, as it renders its glyphs. 1 by default; what is not a positive number counts as 1.
    void SetPictureScale(float a_scale) { m_pictureScale = a_scale > 0.0f && a_scale < 1.0e6f ? a_scale : 1.0f; }

private:
    bool ReadTag(std::u32string_view a_tag, int a_start, const Color& a_base, int a_fontSize,
                 std::vector<TextQuad>& a_quads);

    std::vector<glm::u8vec4> m_colors;
    float m_pictureScale = 1.0f;
};

}  // namespace korvane
