#pragma once

#include "base/Callback.h"
#include "engine/text/TextSettings.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_SizeRec_;
struct stbrp_context;
struct stbrp_node;

namespace korvane {

class FontFace;
class Texture;

/// One glyph as laid out and as stored in its atlas. Pixels; y counts up from the baseline.
struct Glyph {
    /// The glyph's place in the atlas, from the atlas's top-left corner; no area when it has no ink
    /// (a space) or did not fit.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top-left corner of the picture.
    int bearingX = 0;
    int bearingY = 0;
    /// How far the pen moves on.
    int advance = 0;
    /// FreeType's glyph index, for kerning; 0 when the font lacks the character.
    unsigned index = 0;
};

/// A font's vertical measures at one pixel size, in whole pixels.
struct FontMetrics {
    /// Above the baseline.
    int ascender = 0;
    /// Below the baseline, as a positive distance.
    int descender = 0;
    /// From one baseline to the next, gap included.
    int lineHeight = 0;
};

/// The glyphs of one font at one pixel size, rendered on demand into one picture. When the picture
/// is full it doubles its sides, up to a largest size, and then starts afresh with no glyph; both
/// change the texture coordinates of the glyphs already handed out, so the atlas bumps its version
/// and calls its listeners, who lay their text out again. Main thread only.
class GlyphAtlas final {
public:
    using Listener = Callback<void(GlyphAtlas&)>;

    /// `a_face` must outlive the atlas. Sides are powers of two, at least 64.
    GlyphAtlas(FontFace& a_face, int a_pixelSize, int a_initialSide = 512, int a_maxSide = 2048);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    int GetPixelSize() const { return m_nPixelSize; }
    const FontMetrics& GetMetrics() const { return m_metrics; }

    /// The glyph of a code point in a style, rendered into the atlas on first use. A character the
    /// font lacks gets the font's missing-glyph box; U+FFFD falls back to '?' when the font has no
    /// replacement character.
    Glyph GetGlyph(char32_t a_codePoint, EFontStyle a_style = EFontStyle::Normal);
    /// The extra advance between two glyphs by their indices, from the font's kerning table.
    int GetKerning(unsigned a_left, unsigned a_right) const;

    /// The picture's side in pixels.
    int GetSide() const { return m_nSide; }
    /// x and y of the top-left and the bottom-right corners of a glyph in texture coordinates,
    /// where (0, 0) is the picture's bottom-left corner.
    glm::vec4 GetUvCorners(const Glyph& a_glyph) const;
    /// A texture coordinate where the picture is clear, for quads that must draw nothing.
    glm::vec2 GetBlankUv() const;
    /// Changes whenever texture coordinates handed out before are no longer right.
    std::uint32_t GetVersion() const { return m_version; }
    /// Changes when the atlas starts afresh: the places of glyphs handed out before now hold other glyphs.
    std::uint32_t GetGeneration() const { return m_generation; }
    std::size_t GetGlyphCount() const { return m_glyphs.size(); }
    /// Coverage from 0 to 255, side x side bytes, rows from the top.
    const std::vector<std::uint8_t>& GetCoverage() const { return m_coverage; }

    /// The picture on the graphics device, white with the coverage as alpha, up to date with every
    /// glyph rendered so far. Needs the graphics device; laying text out does not.
    const std::shared_ptr<Texture>& GetTexture();

    /// Called after the atlas grew or started afresh, possibly while another text is being laid out:
    /// a listener should mark its text for laying out again rather than do it at once. It may
    /// remove itself or others.
    void AddTextureChangedListener(Listener a_listener);
    void RemoveTextureChangedListener(const Listener& a_listener);

private:
    struct PackerState;

    bool Pack(int a_width, int a_height, int& a_x, int& a_y);
    bool Grow();
    void Restart();
    void ResetPacker(int a_reservedSide);
    void Changed();
    void MarkDirty(int a_x, int a_y, int a_width, int a_height);
    Glyph Render(unsigned a_index, EFontStyle a_style);

    FontFace& m_face;
    FT_SizeRec_* m_size = nullptr;
    int m_nPixelSize;
    int m_nMaxSide;
    int m_nSide;
    FontMetrics m_metrics;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_coverage;
    std::unique_ptr<PackerState> m_packer;
    std::uint32_t m_version = 0;
    std::uint32_t m_generation = 0;
    std::vector<Listener> m_listeners;

    std::shared_ptr<Texture> m_texture;
    // The part of the coverage not yet on the device: left, top, right, bottom; empty when right <= left.
    glm::ivec4 m_dirty{0};
};

}  // namespace korvane
