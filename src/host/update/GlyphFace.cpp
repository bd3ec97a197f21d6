#include "host/update/GlyphFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "base/Utf8.h"
#include "engine/render/Image.h"

#ifndef KORVANE_SCREEN_FONT
#define KORVANE_SCREEN_FONT ""
#endif

namespace korvane {

struct GlyphFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixels = 0;

    ~Library() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    bool Size(int a_pixels) {
        if (a_pixels == pixels)
            return true;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(a_pixels, 1))) != 0)
            return false;
        pixels = a_pixels;
        return true;
    }
};

GlyphFace::GlyphFace(std::unique_ptr<Library> a_library) : m_library(std::move(a_library)) {}

GlyphFace::~GlyphFace() = default;

std::unique_ptr<GlyphFace> GlyphFace::Open(const std::filesystem::path& a_file) {
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0)
        return nullptr;
    if (a_file.empty() || FT_New_Face(library->library, a_file.c_str(), 0, &library->face) != 0) {
        library->face = nullptr;
        return nullptr;
    }
    return std::unique_ptr<GlyphFace>(new GlyphFace(std::move(library)));
}

std::unique_ptr<GlyphFace> GlyphFace::OpenBuiltIn() {
    return Open(KORVANE_SCREEN_FONT);
}

int GlyphFace::Measure(std::string_view a_text, int a_pixels) {
    if (!m_library->Size(a_pixels))
        return 0;
    int advance = 0;
    for (const char32_t code : Utf8::ToUtf32(Utf8::Sanitize(a_text)))
        if (FT_Load_Char(m_library->face, code, FT_LOAD_DEFAULT) == 0)
            advance += static_cast<int>(m_library->face->glyph->advance.x >> 6);
    return advance;
}

void GlyphFace::Paint(Image& a_picture, std::string_view a_text, int a_x, int a_y, int a_pixels, glm::u8vec4 a_color) {
    if (!m_library->Size(a_pixels))
        return;
    FT_Face face = m_library->face;
    const int baseline = a_y + static_cast<int>(face->size->metrics.ascender >> 6);
    int pen = a_x;
    for (const char32_t code : Utf8::ToUtf32(Utf8::Sanitize(a_text))) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        // Coverage comes as one byte a pixel, rows top down; a face's other bitmaps are skipped.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) {
            pen += static_cast<int>(glyph->advance.x >> 6);
            continue;
        }
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
            if (y < 0 || y >= a_picture.GetHeight())
                continue;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = pen + glyph->bitmap_left + static_cast<int>(column);
                if (x < 0 || x >= a_picture.GetWidth())
                    continue;
                const unsigned coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                if (coverage == 0)
                    continue;
                const unsigned alpha = coverage * a_color.a / 255;
                const glm::u8vec4 under = a_picture.GetPixel(x, y);
                const auto mix = [alpha](unsigned a_over, unsigned a_under) {
                    return static_cast<std::uint8_t>((a_over * alpha + a_under * (255 - alpha)) / 255);
                };
                a_picture.SetPixel(x, y,
                                   {mix(a_color.r, under.r), mix(a_color.g, under.g), mix(a_color.b, under.b),
                                    std::max<std::uint8_t>(under.a, static_cast<std::uint8_t>(alpha))});
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
}

}  // namespace korvane
