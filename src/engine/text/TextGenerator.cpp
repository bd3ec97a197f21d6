/*
 * Turns a text and its settings into positioned lines, characters and vertices, and those into a
 * mesh. `Measure` does the work common to drawing and measuring: it decodes and parses the text,
 * fetches glyphs, breaks lines and sets baselines, leaving the result in work buffers. `Populate`
 * then places those lines around the pivot, with y pointing up, and fills the buffers the getters
 * and `FillMesh` read. The preferred-size methods run `Measure` too; they overwrite the work
 * buffers but leave the last populated layout alone. Elements, slots, characters and groups of
 * four vertices share one index, that of the code point.
 */
#include "engine/text/TextGenerator.h"

#include "base/Utf8.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreak.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// Line breaking treats a picture as it treats an ideograph: a line may end on either side of it.
constexpr char32_t kPictureCharacter = 0x4E00;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr int kSpacesPerTab = 4;

float Finite(float a_value, float a_fallback) {
    return std::isfinite(a_value) ? a_value : a_fallback;
}

// Negative, infinite and NaN sides all become 0. Wrapping at width 0 still puts one character on
// each line, see `BreakLines`.
float Side(float a_value) {
    return std::max(Finite(a_value, 0.0f), 0.0f);
}

// Spaces are measured by their glyph's advance; tabs by the tab stops.
bool TakesGlyph(const TextElement& a_element) {
    return a_element.kind == ETextElementKind::Glyph ||
           (a_element.kind == ETextElementKind::Space && a_element.codePoint != U'\t');
}

char32_t BreakCharacter(const TextElement& a_element) {
    return a_element.kind == ETextElementKind::Quad ? kPictureCharacter : a_element.codePoint;
}

// An anchor outside the nine, as a script may pass, is the upper left.
int AnchorIndex(ETextAnchor a_anchor) {
    const int index = static_cast<int>(a_anchor);
    return index >= 0 && index <= 8 ? index : 0;
}

// The anchors count row by row from the upper left, so the remainder by 3 is the column and the
// quotient the row: index 5 gives a horizontal share of 1 and a vertical share of 0.5.
float HorizontalShare(ETextAnchor a_anchor) {
    return static_cast<float>(AnchorIndex(a_anchor) % 3) * 0.5f;
}

float VerticalShare(ETextAnchor a_anchor) {
    return static_cast<float>(AnchorIndex(a_anchor) / 3) * 0.5f;
}

}  // namespace

// Empties the results only; the work buffers are rewritten by the next `Measure`. With the atlas
// null, `IsUpToDate` returns true.
void TextGenerator::Clear() {
    m_atlas = nullptr;
    m_atlasVersion = 0;
    m_vertices.clear();
    m_lines.clear();
    m_characters.clear();
    m_quads.clear();
    m_fWidth = 0;
    m_fHeight = 0;
}

// Writes placeholders to the list it is given, so that measuring can use another than the one
// `Populate` fills.
GlyphAtlas* TextGenerator::Measure(std::string_view a_text, const TextSettings& a_settings, bool a_wrap,
                                   std::vector<TextQuad>& a_quads) {
    if (!a_settings.font)
        return nullptr;
    const int size = Font::ClampSize(a_settings.fontSize);
    GlyphAtlas& atlas = a_settings.font->GetAtlas(size);
    Utf8::ToUtf32(a_text, m_codePoints);
    m_parser.SetPictureScale(a_settings.pictureScale);
    m_parser.Parse(m_codePoints, a_settings.richText, a_settings.color, size, m_elements, a_quads);
    m_slots.assign(m_elements.size(), Slot{});
    // Only the number is kept, so it stays usable even if the atlas starts afresh while the text's
    // glyphs are fetched.
    m_nSpaceAdvance = atlas.GetGlyph(U' ', a_settings.fontStyle).advance;
    // Glyphs come before lines, because `BreakLines` reads their advances and their indices for
    // kerning.
    FetchGlyphs(atlas, a_settings.fontStyle);
    BreakLines(atlas, a_quads, a_wrap, Side(a_settings.size.x));

    const FontMetrics& metrics = atlas.GetMetrics();
    m_nDescender = metrics.descender;
    const float spacing = std::clamp(Finite(a_settings.lineSpacing, 1.0f), 0.0f, 100.0f);
    const float pitch = static_cast<float>(metrics.lineHeight) * spacing;
    m_baselines.resize(m_breaks.size());
    for (std::size_t i = 0; i < m_breaks.size(); ++i) {
        // A picture taller than the font pushes its line down by the difference.
        const float raise = static_cast<float>(m_breaks[i].ascent - metrics.ascender);
        // With ascender 16 and pitch 20 the baselines are 16 and 36; a picture 30 high in the
        // second line raises its ascent by 14 and moves that baseline to 50. The lines after it
        // move along, since each baseline builds on the one before.
        m_baselines[i] = i == 0 ? static_cast<float>(m_breaks[0].ascent) : m_baselines[i - 1] + pitch + raise;
    }
    return &atlas;
}

void TextGenerator::FetchGlyphs(GlyphAtlas& a_atlas, EFontStyle a_style) {
    // When the atlas fills up it starts afresh and drops the glyphs fetched so far; the second pass
    // fetches those again. What is still missing then does not fit beside the rest and draws nothing.
    const auto stale = [&](std::size_t a_index) {
        return TakesGlyph(m_elements[a_index]) && m_slots[a_index].generation != a_atlas.GetGeneration();
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < m_elements.size(); ++k) {
            if (!TakesGlyph(m_elements[k]) || (pass > 0 && !stale(k)))
                continue;
            m_slots[k].glyph = a_atlas.GetGlyph(m_elements[k].codePoint, a_style);
            // Read after the fetch, since the fetch itself may be what starts the atlas afresh.
            m_slots[k].generation = a_atlas.GetGeneration();
        }
        bool missing = false;
        for (std::size_t k = 0; k < m_elements.size() && !missing; ++k)
            missing = stale(k);
        if (!missing)
            return;
    }
    // Only the picture is dropped: the advance stays, so the text keeps its spacing, and
    // `Populate` collapses a glyph of width 0 to a point.
    for (std::size_t k = 0; k < m_elements.size(); ++k) {
        if (stale(k)) {
            m_slots[k].glyph.width = 0;
            m_slots[k].glyph.height = 0;
        }
    }
}

// Fills lines greedily, one for each turn of the outer loop. The lines cover the elements without
// gaps, and a newline or trailing space belongs to the line it ends. Elements past the chosen
// break are laid out again as part of the next line, which overwrites their slots.
void TextGenerator::BreakLines(const GlyphAtlas& a_atlas, const std::vector<TextQuad>& a_quads, bool a_wrap,
                               float a_width) {
    m_breaks.clear();
    const int count = static_cast<int>(m_elements.size());
    const int tabStop = m_nSpaceAdvance * kSpacesPerTab;
    int start = 0;
    while (start < count) {
        // `pen` is where the next element goes, `ink` the right end of the last glyph or picture.
        // The line's width is taken from `ink`, so trailing spaces do not shift centred or
        // right-aligned text.
        int pen = 0;
        int ink = 0;
        // The index at which the next line could start, with the width this line would then have.
        int lastBreak = -1;
        int inkAtBreak = 0;
        // A break after spaces is taken only once the next character shows that it does not close.
        int spaceBreak = -1;
        int inkAtSpace = 0;
        int previous = -1;
        bool content = false;
        bool hard = false;
        int next = count;
        for (int k = start; k < count; ++k) {
            const TextElement& element = m_elements[static_cast<size_t>(k)];
            Slot& slot = m_slots[static_cast<size_t>(k)];
            // Set even for elements that take no room, because `Populate` reads a position for
            // each of them.
            slot.x = pen;
            slot.advance = 0;
            if (element.kind == ETextElementKind::NewLine) {
                next = k + 1;
                hard = true;
                break;
            }
            // `previous` is left as it is, so markup between two letters prevents neither their
            // kerning nor a break between them.
            if (element.kind == ETextElementKind::Hidden) {
                // The zero-width space draws nothing but still offers a break, though not before
                // the line holds something.
                if (element.codePoint == kZeroWidthSpace && content) {
                    spaceBreak = k + 1;
                    inkAtSpace = ink;
                }
                continue;
            }
            if (element.kind == ETextElementKind::Space) {
                // A tab runs to the next multiple of the tab stop: with stops 20 apart, a pen at
                // 13 moves by 7 and a pen at 20 by 20.
                slot.advance =
                    element.codePoint == U'\t' ? (tabStop > 0 ? tabStop - pen % tabStop : 0) : slot.glyph.advance;
                pen += slot.advance;
                // Spaces may run past the right edge: a line ends after them, and they are not drawn.
                if (content) {
                    spaceBreak = k + 1;
                    inkAtSpace = ink;
                }
                // The character after a space is not kerned or paired with the one before it;
                // `spaceBreak` decides about that break.
                previous = -1;
                continue;
            }
            // In "foo !" the break after the space is dropped, because the next line would start
            // with "!"; in "foo bar" it becomes the latest possible break.
            if (spaceBreak >= 0) {
                if (element.kind == ETextElementKind::Quad || !LineBreak::IsClosingPunctuation(element.codePoint)) {
                    lastBreak = spaceBreak;
                    inkAtBreak = inkAtSpace;
                }
                spaceBreak = -1;
            }
            int kerning = 0;
            if (previous >= 0) {
                const TextElement& before = m_elements[static_cast<size_t>(previous)];
                if (LineBreak::CanBreakBetween(BreakCharacter(before), BreakCharacter(element))) {
                    // Markup between the two characters stays on the earlier line, as the break
                    // lies directly before the later one.
                    lastBreak = k;
                    inkAtBreak = ink;
                }
                if (element.kind == ETextElementKind::Glyph && before.kind == ETextElementKind::Glyph)
                    kerning = a_atlas.GetKerning(m_slots[static_cast<size_t>(previous)].glyph.index, slot.glyph.index);
            }
            // Picture widths are rounded up so that the pen stays on whole pixels: 20.3 takes 21.
            const int advance = element.kind == ETextElementKind::Quad
                                    ? static_cast<int>(std::ceil(a_quads[static_cast<size_t>(element.quad)].width))
                                    : slot.glyph.advance;
            // A line holds at least one character, so a word wider than the rectangle is cut
            // where it no longer fits rather than never placed.
            if (a_wrap && content && static_cast<float>(pen + kerning + advance) > a_width + 0.01f) {
                // With advances of 10 and a width of 50, "aaa bbb" overflows at the second "b",
                // where the pen would reach 60. The break after the space gives next = 4 and a
                // width of 30, and the first "b" is laid out again on the new line. Without such a
                // break the line is cut at `k`, which is past `start` because `content` is set.
                if (lastBreak > start) {
                    next = lastBreak;
                    ink = inkAtBreak;
                } else {
                    next = k;
                }
                break;
            }
            slot.x = pen + kerning;
            slot.advance = advance;
            pen += kerning + advance;
            ink = pen;
            content = true;
            previous = k;
        }
        Line line{start, next, ink, a_atlas.GetMetrics().ascender};
        // Done once the line's end is known, so a picture pushed to the next line does not raise
        // this one.
        for (int k = start; k < next; ++k) {
            const TextElement& element = m_elements[static_cast<size_t>(k)];
            if (element.kind == ETextElementKind::Quad)
                line.ascent = std::max(line.ascent,
                                       static_cast<int>(std::ceil(a_quads[static_cast<size_t>(element.quad)].height)));
        }
        m_breaks.push_back(line);
        // A text that ends with a line break ends with an empty line.
        if (hard && next == count)
            m_breaks.push_back({count, count, 0, a_atlas.GetMetrics().ascender});
        // `next` is past `start` on each path: after a newline, at a later break, at a cut after
        // some content, or at the end. The outer loop relies on that to finish.
        start = next;
    }
}

float TextGenerator::HeightOf(std::size_t a_count) const {
    return a_count == 0 ? 0.0f : m_baselines[a_count - 1] + static_cast<float>(m_nDescender);
}

void TextGenerator::Populate(std::string_view a_text, const TextSettings& a_settings) {
    Clear();
    GlyphAtlas* atlas =
        Measure(a_text, a_settings, a_settings.horizontalOverflow == EHorizontalWrapMode::Wrap, m_quads);
    if (!atlas)
        return;
    m_atlas = atlas;
    const float width = Side(a_settings.size.x);
    const float height = Side(a_settings.size.y);
    std::size_t visible = m_breaks.size();
    // Drops whole lines from the end. With line bottoms at 20, 40 and 60 and a height of 50, two
    // remain; if even the first does not fit, none does. The small tolerance keeps rounding errors
    // from costing a line.
    if (a_settings.verticalOverflow == EVerticalWrapMode::Truncate)
        while (visible > 0 && HeightOf(visible) > height + 0.01f)
            --visible;
    // Taken after the cut, so the alignment below centres or lowers only the lines that are shown.
    const float blockHeight = HeightOf(visible);
    int blockWidth = 0;
    for (std::size_t i = 0; i < visible; ++i)
        blockWidth = std::max(blockWidth, m_breaks[i].width);

    const float horizontal = HorizontalShare(a_settings.alignment);
    const float vertical = VerticalShare(a_settings.alignment);
    // The pivot is the origin: a rectangle of 100 by 40 with its pivot at 0.5, 0.5 has its left
    // edge at -50 and its top at 20.
    const float left = -Finite(a_settings.pivot.x, 0.5f) * width;
    const float top = (1.0f - Finite(a_settings.pivot.y, 0.5f)) * height;
    // Whole pixels from the pivot: glyph pictures then meet the screen's pixels one to one.
    const float textTop = std::round(top - vertical * (height - blockHeight));
    const int ascender = atlas->GetMetrics().ascender;

    const std::size_t count = m_elements.size();
    m_vertices.resize(count * 4);
    m_characters.resize(count);
    // Where cut-off characters gather. This start value serves when no line is visible; otherwise
    // the loop moves it to the end of the last placed character.
    glm::vec2 last{std::round(left + horizontal * width), textTop - static_cast<float>(ascender)};
    const glm::vec2 blank = atlas->GetBlankUv();
    // Elements that draw nothing still get their four vertices, or the indices of those after them
    // would shift.
    auto collapse = [&](std::size_t a_index, glm::vec2 a_point) {
        for (int corner = 0; corner < 4; ++corner)
            m_vertices[a_index * 4 + static_cast<size_t>(corner)] = {glm::vec3(a_point, 0.0f),
                                                                     m_elements[a_index].color, blank};
    };
    // Corners run upper left, upper right, lower right, lower left. `FillMesh` depends on this
    // order for its triangles and for its test of corners 0 and 2.
    auto quadAt = [&](std::size_t a_index, glm::vec2 a_topLeft, glm::vec2 a_bottomRight, glm::vec4 a_uv) {
        const glm::u8vec4 color = m_elements[a_index].color;
        TextVertex* corners = &m_vertices[a_index * 4];
        corners[0] = {{a_topLeft.x, a_topLeft.y, 0.0f}, color, {a_uv.x, a_uv.y}};
        corners[1] = {{a_bottomRight.x, a_topLeft.y, 0.0f}, color, {a_uv.z, a_uv.y}};
        corners[2] = {{a_bottomRight.x, a_bottomRight.y, 0.0f}, color, {a_uv.z, a_uv.w}};
        corners[3] = {{a_topLeft.x, a_bottomRight.y, 0.0f}, color, {a_uv.x, a_uv.w}};
    };

    for (std::size_t i = 0; i < visible; ++i) {
        const Line& line = m_breaks[i];
        const float lineLeft = std::round(left + horizontal * (width - static_cast<float>(line.width)));
        const float baseline = textTop - m_baselines[i];
        m_lines.push_back({line.start, line.end, baseline + static_cast<float>(line.ascent), baseline,
                           static_cast<float>(line.ascent + m_nDescender), static_cast<float>(line.width)});
        for (int k = line.start; k < line.end; ++k) {
            const std::size_t index = static_cast<size_t>(k);
            const TextElement& element = m_elements[index];
            const Slot& slot = m_slots[index];
            const float x = lineLeft + static_cast<float>(slot.x);
            m_characters[index] = {{x, baseline}, static_cast<float>(slot.advance), static_cast<int>(i)};
            if (element.kind == ETextElementKind::Glyph && slot.glyph.width > 0) {
                const glm::vec2 topLeft{x + static_cast<float>(slot.glyph.bearingX),
                                        baseline + static_cast<float>(slot.glyph.bearingY)};
                quadAt(
                    index, topLeft,
                    topLeft + glm::vec2(static_cast<float>(slot.glyph.width), -static_cast<float>(slot.glyph.height)),
                    atlas->GetUvCorners(slot.glyph));
            } else if (element.kind == ETextElementKind::Quad) {
                TextQuad& quad = m_quads[static_cast<size_t>(element.quad)];
                quad.position = {x, baseline};
                quad.visible = true;
                // The picture stands on the baseline with its exact size, while the pen moved on
                // by the rounded-up width. It has an area, so `FillMesh` gives it triangles,
                // textured with the blank point.
                quadAt(index, {x, baseline + quad.height}, {x + quad.width, baseline},
                       glm::vec4(blank.x, blank.y, blank.x, blank.y));
            } else {
                collapse(index, {x, baseline});
            }
            last = {x + static_cast<float>(slot.advance), baseline};
        }
    }
    // Without a cut this equals `count` and the loop below does nothing. The lines have no gaps,
    // so the start of the first hidden line is also the first hidden element.
    const std::size_t firstCut = visible < m_breaks.size() ? static_cast<size_t>(m_breaks[visible].start) : count;
    for (std::size_t index = firstCut; index < count; ++index) {
        // Line -1 marks a character that is on no visible line.
        m_characters[index] = {last, 0.0f, -1};
        collapse(index, last);
        if (m_elements[index].kind == ETextElementKind::Quad)
            m_quads[static_cast<size_t>(m_elements[index].quad)].position = last;
    }
    m_fWidth = static_cast<float>(blockWidth);
    m_fHeight = blockHeight;
    // Read after `Measure` has fetched the glyphs, so changes made by those fetches do not count
    // against this layout.
    m_atlasVersion = atlas->GetVersion();
}

float TextGenerator::GetPreferredWidth(std::string_view a_text, const TextSettings& a_settings) {
    // Without wrapping only newlines end a line, so the rectangle's width has no effect. The
    // separate list keeps `m_quads` as `Populate` left it.
    if (!Measure(a_text, a_settings, false, m_measuredQuads))
        return 0.0f;
    int widest = 0;
    for (const Line& line : m_breaks)
        widest = std::max(widest, line.width);
    return static_cast<float>(widest);
}

float TextGenerator::GetPreferredHeight(std::string_view a_text, const TextSettings& a_settings) {
    // Uses the rectangle's width for wrapping but neither its height nor the truncation setting.
    if (!Measure(a_text, a_settings, a_settings.horizontalOverflow == EHorizontalWrapMode::Wrap, m_measuredQuads))
        return 0.0f;
    return HeightOf(m_breaks.size());
}

// Overwrites the mesh completely; data of an earlier use, such as normals or bone weights, would
// no longer match the new vertex count.
void TextGenerator::FillMesh(Mesh& a_mesh) const {
    a_mesh.positions.resize(m_vertices.size());
    a_mesh.colors.resize(m_vertices.size());
    a_mesh.uv.resize(m_vertices.size());
    a_mesh.normals.clear();
    a_mesh.uv2.clear();
    a_mesh.boneIndices.clear();
    a_mesh.boneWeights.clear();
    a_mesh.bindPoses.clear();
    a_mesh.subMeshes.clear();
    a_mesh.indices.clear();
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        a_mesh.positions[i] = m_vertices[i].position;
        a_mesh.colors[i] = glm::vec4(m_vertices[i].color) / 255.0f;
        a_mesh.uv[i] = m_vertices[i].uv;
    }
    // Written as `quad + 3 < size` because subtracting from the unsigned size of an empty list
    // would wrap around.
    for (std::size_t quad = 0; quad + 3 < m_vertices.size(); quad += 4) {
        // Equal opposite corners mean a collapsed character: its vertices stay for the indexing,
        // but it gets no triangles.
        if (m_vertices[quad].position == m_vertices[quad + 2].position)
            continue;
        const auto first = static_cast<std::uint32_t>(quad);
        // Two triangles that share the diagonal from corner 0 to corner 2; the second character
        // gives 4, 5, 6 and 6, 7, 4.
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u})
            a_mesh.indices.push_back(first + corner);
    }
}

}  // namespace korvane
