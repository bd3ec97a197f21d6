#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class Mesh;

/// Lays a text out in a rectangle: lines broken as `LineBreak` allows, markup read, and four
/// vertices for every code point of the source, markup included, so that a vertex index divided by
/// four is the character's index. What draws nothing (markup, spaces, cut-off lines) has its four
/// vertices on one point. A generator keeps its buffers, so laying out again allocates nothing once
/// they are large enough. Main thread only.
class TextGenerator final {
public:
    /// Replaces what was laid out before. Broken UTF-8 draws U+FFFD for each broken byte. Without a
    /// font nothing is laid out.
    void Populate(std::string_view a_text, const TextSettings& a_settings);

    /// The width of the widest line with nothing wrapped: what the text would take on one line a
    /// paragraph.
    float GetPreferredWidth(std::string_view a_text, const TextSettings& a_settings);
    /// The height of every line, wrapped at the rectangle's width as the settings say, none cut off.
    float GetPreferredHeight(std::string_view a_text, const TextSettings& a_settings);

    const std::vector<TextVertex>& GetVertices() const { return m_vertices; }
    /// The lines drawn.
    const std::vector<TextLineInfo>& GetLines() const { return m_lines; }
    /// One a code point of the source.
    const std::vector<TextCharacterInfo>& GetCharacters() const { return m_characters; }
    const std::vector<TextQuad>& GetQuads() const { return m_quads; }
    int GetCharacterCount() const { return static_cast<int>(m_characters.size()); }
    /// The size of the lines drawn.
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }

    /// The atlas the texture coordinates point into, or null.
    GlyphAtlas* GetAtlas() const { return m_atlas; }
    /// False once the atlas has changed since: the text must be laid out again.
    bool IsUpToDate() const { return !m_atlas || m_atlas->GetVersion() == m_atlasVersion; }

    /// Four vertices a character and two triangles a character that draws something.
    void FillMesh(Mesh& a_mesh) const;

private:
    struct Slot {
        Glyph glyph;
        int x = 0;
        int advance = 0;
        std::uint32_t generation = 0;
    };
    struct Line {
        int start = 0;
        int end = 0;
        int width = 0;
        int ascent = 0;
    };

    // Reads and measures the text and breaks it into lines; the atlas, or null without a font.
    GlyphAtlas* Measure(std::string_view a_text, const TextSettings& a_settings, bool a_wrap,
                        std::vector<TextQuad>& a_quads);
    void FetchGlyphs(GlyphAtlas& a_atlas, EFontStyle a_style);
    void BreakLines(const GlyphAtlas& a_atlas, const std::vector<TextQuad>& a_quads, bool a_wrap, float a_width);
    // Distances from the text's top to each line's baseline, and the height of the first `a_count` lines.
    float BaselineOffset(std::size_t a_line) const;
    float HeightOf(std::size_t a_count) const;
    void Clear();

    RichTextParser m_parser;
    std::u32string m_codePoints;
    std::vector<TextElement> m_elements;
    std::vector<Slot> m_slots;
    std::vector<Line> m_breaks;
    std::vector<float> m_baselines;
    std::vector<TextQuad> m_measuredQuads;
    int m_nSpaceAdvance = 0;
    int m_nDescender = 0;

    GlyphAtlas* m_atlas = nullptr;
    std::uint32_t m_atlasVersion = 0;
    std::vector<TextVertex> m_vertices;
    std::vector<TextLineInfo> m_lines;
    std::vector<TextCharacterInfo> m_characters;
    std::vector<TextQuad> m_quads;
    float m_fWidth = 0;
    float m_fHeight = 0;
};

}  // namespace korvane
