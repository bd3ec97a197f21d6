/*
 * Renders glyphs with FreeType into one square coverage picture and copies its changed part to a
 * texture when asked. GetGlyph looks in the cache first; a miss goes through Render, which asks
 * Pack for a place, and Pack may grow or restart the picture on the way. Both of those bump the
 * version and call the listeners before the new glyph is stored. Several atlases can share one
 * face, so each keeps its own FreeType size and activates it before loading glyphs or reading
 * kerning.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace korvane {
namespace {

// Clear pixels around every glyph, so that filtering never blends in a neighbour.
constexpr int kPadding = 1;
// A clear block at the top-left corner that quads drawing nothing point into.
constexpr int kBlankSide = 4;

// Clamps, then rounds up: 10 gives 64, 600 gives 1024 and 10000 gives 8192.
int PowerOfTwoSide(int a_side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(a_side, 64, 8192))));
}

bool IsBold(EFontStyle a_style) {
    return a_style == EFontStyle::Bold || a_style == EFontStyle::BoldAndItalic;
}

bool IsItalic(EFontStyle a_style) {
    return a_style == EFontStyle::Italic || a_style == EFontStyle::BoldAndItalic;
}

}  // namespace

// The context keeps pointers into the nodes, so resizing the nodes calls for a new
// stbrp_init_target, as ResetPacker does.
struct GlyphAtlas::PackerState {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(FontFace& a_face, int a_pixelSize, int a_initialSide, int a_maxSide)
    : m_face(a_face),
      m_nPixelSize(std::max(a_pixelSize, 1)),
      m_nMaxSide(PowerOfTwoSide(std::max(a_initialSide, a_maxSide))),
      m_nSide(PowerOfTwoSide(a_initialSide)),
      m_packer(std::make_unique<PackerState>()) {
    FT_Face face = m_face.Get();
    if (FT_New_Size(face, &m_size))
        throw std::runtime_error(m_face.GetFamilyName() + ": FreeType cannot make a size");
    FT_Activate_Size(m_size);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m_nPixelSize))) {
        // A throwing constructor skips the destructor, so the size is released by hand.
        FT_Done_Size(m_size);
        throw std::runtime_error(m_face.GetFamilyName() + ": no size of " + std::to_string(m_nPixelSize) + " pixels");
    }
    const FT_Size_Metrics& metrics = m_size->metrics;
    // FreeType measures in 1/64 pixel. Adding 63 rounds up, so no part of the ascender or
    // descender is cut: 641 (just over 10 pixels) becomes 11. FreeType's descender is negative
    // below the baseline, hence the sign change. The line height rounds to the nearest pixel but
    // never falls below the sum of the two.
    m_metrics.ascender = static_cast<int>((metrics.ascender + 63) >> 6);
    m_metrics.descender = static_cast<int>((-metrics.descender + 63) >> 6);
    m_metrics.lineHeight =
        std::max(static_cast<int>((metrics.height + 32) >> 6), m_metrics.ascender + m_metrics.descender);
    m_coverage.assign(static_cast<size_t>(m_nSide) * static_cast<size_t>(m_nSide), 0);
    ResetPacker(kBlankSide);
}

GlyphAtlas::~GlyphAtlas() {
    FT_Done_Size(m_size);
}

void GlyphAtlas::ResetPacker(int a_reservedSide) {
    // One node per pixel of width lets stb_rect_pack place rectangles at full precision. The
    // reserved square is packed first into the empty target and so takes the top-left corner.
    m_packer->nodes.assign(static_cast<size_t>(m_nSide), stbrp_node{});
    stbrp_init_target(&m_packer->context, m_nSide, m_nSide, m_packer->nodes.data(),
                      static_cast<int>(m_packer->nodes.size()));
    stbrp_rect reserved{};
    reserved.w = a_reservedSide;
    reserved.h = a_reservedSide;
    stbrp_pack_rects(&m_packer->context, &reserved, 1);
}

bool GlyphAtlas::Pack(int a_width, int a_height, int& a_x, int& a_y) {
    // A glyph that could not fit even an empty picture of the largest side is turned away here,
    // before it makes the atlas grow and drop its glyphs in vain. The height leaves room for the
    // blank block, since a full-width glyph has to lie below it.
    if (a_width > m_nMaxSide || a_height > m_nMaxSide - kBlankSide)
        return false;
    bool restarted = false;
    for (;;) {
        stbrp_rect rect{};
        rect.w = a_width;
        rect.h = a_height;
        if (stbrp_pack_rects(&m_packer->context, &rect, 1) && rect.was_packed) {
            a_x = rect.x;
            a_y = rect.y;
            return true;
        }
        // Growing is tried until the limit, then one restart. From 512 with a limit of 2048, a
        // lasting lack of room leads to 1024, 2048, a restart and a last try, which bounds the
        // loop.
        if (Grow())
            continue;
        if (restarted)
            return false;
        Restart();
        restarted = true;
    }
}

bool GlyphAtlas::Grow() {
    if (m_nSide * 2 > m_nMaxSide)
        return false;
    const int oldSide = m_nSide;
    m_nSide *= 2;
    std::vector<std::uint8_t> grown(static_cast<size_t>(m_nSide) * static_cast<size_t>(m_nSide), 0);
    // Rows are copied one at a time because the stride changes: row 3 starts at byte 1536 in a
    // side of 512 and at 3072 in a side of 1024.
    for (int row = 0; row < oldSide; ++row)
        std::memcpy(&grown[static_cast<size_t>(row) * static_cast<size_t>(m_nSide)],
                    &m_coverage[static_cast<size_t>(row) * static_cast<size_t>(oldSide)], static_cast<size_t>(oldSide));
    m_coverage = std::move(grown);
    // The old picture keeps its corner, so every glyph keeps its pixels; only the new space is packed.
    ResetPacker(oldSide);
    MarkDirty(0, 0, m_nSide, m_nSide);
    // Comes last, so that listeners see the new side, picture and packer together.
    Changed();
    return true;
}

void GlyphAtlas::Restart() {
    m_glyphs.clear();
    std::fill(m_coverage.begin(), m_coverage.end(), 0);
    ResetPacker(kBlankSide);
    ++m_generation;
    MarkDirty(0, 0, m_nSide, m_nSide);
    Changed();
}

void GlyphAtlas::Changed() {
    ++m_version;
    // A copy: listeners may add or remove listeners while they are called.
    const std::vector<Listener> listeners = m_listeners;
    // The search in the live list skips a listener that an earlier one has just removed; one added
    // during the calls waits for the next change.
    for (const Listener& listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener(*this);
}

void GlyphAtlas::AddTextureChangedListener(Listener a_listener) {
    // Empty and repeated listeners are ignored, so each is called at most once per change.
    if (a_listener && std::find(m_listeners.begin(), m_listeners.end(), a_listener) == m_listeners.end())
        m_listeners.push_back(std::move(a_listener));
}

void GlyphAtlas::RemoveTextureChangedListener(const Listener& a_listener) {
    std::erase(m_listeners, a_listener);
}

void GlyphAtlas::MarkDirty(int a_x, int a_y, int a_width, int a_height) {
    // An empty box is replaced, not merged, or its zeros would stretch the result to the corner.
    // Otherwise the box grows to hold both: 5x5 at (10, 10) and 4x4 at (30, 20) give {10, 10, 34,
    // 24}.
    if (m_dirty.z <= m_dirty.x) {
        m_dirty = {a_x, a_y, a_x + a_width, a_y + a_height};
        return;
    }
    m_dirty = {std::min(m_dirty.x, a_x), std::min(m_dirty.y, a_y), std::max(m_dirty.z, a_x + a_width),
               std::max(m_dirty.w, a_y + a_height)};
}

Glyph GlyphAtlas::GetGlyph(char32_t a_codePoint, EFontStyle a_style) {
    // The code point fills the low 32 bits and the style the bits above: 0x41 with style value 1
    // gives 0x100000041.
    const std::uint64_t key = static_cast<std::uint64_t>(a_codePoint) | (static_cast<std::uint64_t>(a_style) << 32);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;
    unsigned index = m_face.GetGlyphIndex(a_codePoint);
    if (index == 0 && a_codePoint == 0xFFFD)
        index = m_face.GetGlyphIndex(U'?');
    const Glyph glyph = Render(index, a_style);
    // Stored after rendering, because a restart inside Render clears the map and would take an
    // earlier entry with it. Glyphs without a picture are stored too, so they are not rendered
    // again on each request.
    m_glyphs.emplace(key, glyph);
    return glyph;
}

Glyph GlyphAtlas::Render(unsigned a_index, EFontStyle a_style) {
    FT_Face face = m_face.Get();
    FT_Activate_Size(m_size);
    Glyph glyph;
    glyph.index = a_index;
    // Outlines only, so that the synthetic styles apply; light hinting keeps the shapes and the
    // advances whole pixels.
    if (FT_Load_Glyph(face, a_index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    if (IsBold(a_style))
        FT_GlyphSlot_Embolden(slot);
    if (IsItalic(a_style))
        FT_GlyphSlot_Oblique(slot);
    // Read after the styles are applied, since emboldening can widen the advance. It rounds to the
    // nearest pixel: 608/64 is 9.5 and gives 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.bearingX = slot->bitmap_left;
    glyph.bearingY = slot->bitmap_top;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width <= 0 || height <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    int x = 0;
    int y = 0;
    if (!Pack(width + 2 * kPadding, height + 2 * kPadding, x, y))
        return glyph;
    // The padding belongs to the packed place, not to the glyph: a 10x12 picture packs as 12x14,
    // and a place at (20, 30) puts the glyph at (21, 31).
    glyph.x = x + kPadding;
    glyph.y = y + kPadding;
    glyph.width = width;
    glyph.height = height;
    const int pitch = bitmap.pitch;
    for (int row = 0; row < height; ++row) {
        // A negative pitch stores the bottom row first.
        const unsigned char* source =
            pitch >= 0 ? bitmap.buffer + row * pitch : bitmap.buffer + (height - 1 - row) * -pitch;
        // The side has to be read after Pack, which may have doubled it.
        std::memcpy(&m_coverage[static_cast<size_t>(glyph.y + row) * static_cast<size_t>(m_nSide) +
                                static_cast<size_t>(glyph.x)],
                    source, static_cast<size_t>(width));
    }
    MarkDirty(glyph.x, glyph.y, width, height);
    return glyph;
}

int GlyphAtlas::GetKerning(unsigned a_left, unsigned a_right) const {
    FT_Face face = m_face.Get();
    // Index 0 is the missing glyph, which has no kerning.
    if (!FT_HAS_KERNING(face) || a_left == 0 || a_right == 0)
        return 0;
    FT_Activate_Size(m_size);
    FT_Vector delta{};
    if (FT_Get_Kerning(face, a_left, a_right, FT_KERNING_DEFAULT, &delta))
        return 0;
    return static_cast<int>((delta.x + 32) >> 6);
}

glm::vec4 GlyphAtlas::GetUvCorners(const Glyph& a_glyph) const {
    const float side = static_cast<float>(m_nSide);
    // v is flipped because the picture counts rows from the top. With side 512, a 64x32 glyph at
    // (128, 0) gives (0.25, 1, 0.375, 0.9375).
    return {static_cast<float>(a_glyph.x) / side, 1.0f - static_cast<float>(a_glyph.y) / side,
            static_cast<float>(a_glyph.x + a_glyph.width) / side,
            1.0f - static_cast<float>(a_glyph.y + a_glyph.height) / side};
}

glm::vec2 GlyphAtlas::GetBlankUv() const {
    const float middle = static_cast<float>(kBlankSide) * 0.5f / static_cast<float>(m_nSide);
    return {middle, 1.0f - middle};
}

const std::shared_ptr<Texture>& GlyphAtlas::GetTexture() {
    // After growth a new texture replaces the old one, so a pointer kept from an earlier call
    // still shows the smaller picture. The new texture is empty, so the whole picture is marked
    // for copying.
    if (!m_texture || m_texture->GetWidth() != m_nSide) {
        m_texture = std::make_shared<Texture>(m_nSide, m_nSide);
        m_texture->SetName(m_face.GetFamilyName() + " " + std::to_string(m_nPixelSize) + "px");
        m_texture->SetWrapMode(EWrapMode::Clamp);
        MarkDirty(0, 0, m_nSide, m_nSide);
    }
    if (m_dirty.z > m_dirty.x && m_dirty.w > m_dirty.y) {
        const int width = m_dirty.z - m_dirty.x;
        const int height = m_dirty.w - m_dirty.y;
        Image pixels(width, height, {255, 255, 255, 0});
        std::vector<std::uint8_t>& bytes = pixels.GetBytes();
        for (int row = 0; row < height; ++row) {
            const std::uint8_t* source =
                &m_coverage[static_cast<size_t>(m_dirty.y + row) * static_cast<size_t>(m_nSide) +
                            static_cast<size_t>(m_dirty.x)];
            std::uint8_t* target = &bytes[static_cast<size_t>(row) * static_cast<size_t>(width) * 4];
            for (int column = 0; column < width; ++column)
                target[column * 4 + 3] = source[column];
        }
        m_texture->SetPixels(pixels, m_dirty.x, m_dirty.y);
    }
    m_dirty = glm::ivec4(0);
    return m_texture;
}

}  // namespace korvane
