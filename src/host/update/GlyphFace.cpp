/*
 * Loads a font file into memory and draws single lines of text into an `Image` on the CPU.
 * `Measure` and `Paint` lay text out with the same settings, so a measured width fits what is
 * painted. `Paint` has the generator turn the text into quads, then reads each quad's coverage
 * from the glyph atlas and blends the color into the picture pixel by pixel.
 */
#include "host/update/GlyphFace.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"

namespace korvane {
namespace {

// Rich text is off so that markup characters in a text are painted as they are. Both overflows
// keep the line from being wrapped or cut, and the pivot puts the origin at the text's top-left
// corner, on which the arithmetic in `Paint` relies. The settings hold a bare pointer, so the font
// must outlive them.
TextSettings LineSettings(Font& a_font, int a_pixels) {
    TextSettings settings;
    settings.font = &a_font;
    settings.fontSize = a_pixels;
    settings.richText = false;
    settings.horizontalOverflow = EHorizontalWrapMode::Overflow;
    settings.verticalOverflow = EVerticalWrapMode::Overflow;
    settings.pivot = {0.0f, 1.0f};
    return settings;
}

}  // namespace

GlyphFace::GlyphFace(std::unique_ptr<Font> a_font) : m_font(std::move(a_font)) {}

GlyphFace::~GlyphFace() = default;

std::unique_ptr<GlyphFace> GlyphFace::Open(const std::filesystem::path& a_file) {
    std::ifstream in(a_file, std::ios::binary);
    if (a_file.empty() || !in)
        return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        // The constructor is private, out of reach of `std::make_unique`, hence the plain `new`.
        return std::unique_ptr<GlyphFace>(new GlyphFace(std::make_unique<Font>(a_file.string(), bytes.str())));
    } catch (const AssetError&) {
        // Only `AssetError` becomes a null result; other exceptions pass on to the caller.
        return nullptr;
    }
}

std::unique_ptr<GlyphFace> GlyphFace::OpenBuiltIn() {
    const auto file = FontLocator::FindSystemFont("wqy-microhei.ttc");
    return file ? Open(*file) : nullptr;
}

int GlyphFace::Measure(std::string_view a_text, int a_pixels) {
    return static_cast<int>(std::lround(m_generator.GetPreferredWidth(a_text, LineSettings(*m_font, a_pixels))));
}

void GlyphFace::Paint(Image& a_picture, std::string_view a_text, int a_x, int a_y, int a_pixels, glm::u8vec4 a_color) {
    m_generator.Populate(a_text, LineSettings(*m_font, a_pixels));
    const GlyphAtlas* atlas = m_generator.GetAtlas();
    if (!atlas)
        return;
    const std::vector<std::uint8_t>& coverage = atlas->GetCoverage();
    const int side = atlas->GetSide();
    const std::vector<TextVertex>& vertices = m_generator.GetVertices();
    // Each character is a quad, its corners upper-left, upper-right, lower-right, lower-left, in pixels from the
    // text's top-left corner with y upwards; glyphs are rendered at this size, so texels map one to one.
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const TextVertex& topLeft = vertices[quad];
        const TextVertex& bottomRight = vertices[quad + 2];
        const int width = static_cast<int>(std::lround(bottomRight.position.x - topLeft.position.x));
        const int height = static_cast<int>(std::lround(topLeft.position.y - bottomRight.position.y));
        // Quads without area have nothing to paint.
        if (width <= 0 || height <= 0)
            continue;
        const int left = a_x + static_cast<int>(std::lround(topLeft.position.x));
        // Layout counts y upwards and the picture downwards, hence the subtraction: with `a_y`
        // 100, a quad whose top is at -4 starts in row 104.
        const int top = a_y - static_cast<int>(std::lround(topLeft.position.y));
        const int texelLeft = static_cast<int>(std::lround(topLeft.uv.x * static_cast<float>(side)));
        // Texture coordinates count from the atlas's bottom; its coverage rows from its top.
        const int texelTop = side - static_cast<int>(std::lround(topLeft.uv.y * static_cast<float>(side)));
        for (int row = 0; row < height; ++row) {
            const int y = top + row;
            const int texelY = texelTop + row;
            // Testing each row and column cuts the text at the picture's edges and also keeps the
            // index into the coverage within the atlas.
            if (y < 0 || y >= a_picture.GetHeight() || texelY < 0 || texelY >= side)
                continue;
            for (int column = 0; column < width; ++column) {
                const int x = left + column;
                const int texelX = texelLeft + column;
                if (x < 0 || x >= a_picture.GetWidth() || texelX < 0 || texelX >= side)
                    continue;
                const unsigned cover = coverage[static_cast<std::size_t>(texelY) * side + texelX];
                if (cover == 0)
                    continue;
                // Coverage scales the color's own alpha: 128 of each gives 128 * 128 / 255 = 64,
                // and a channel of 255 over 0 then becomes 64. The two weights add up to 255, so a
                // mixed channel cannot exceed a byte.
                const unsigned alpha = cover * a_color.a / 255;
                const glm::u8vec4 under = a_picture.GetPixel(x, y);
                const auto mix = [alpha](unsigned a_over, unsigned a_under) {
                    return static_cast<std::uint8_t>((a_over * alpha + a_under * (255 - alpha)) / 255);
                };
                // The larger alpha is kept, so painting never makes a pixel more transparent.
                a_picture.SetPixel(x, y,
                                   {mix(a_color.r, under.r), mix(a_color.g, under.g), mix(a_color.b, under.b),
                                    std::max<std::uint8_t>(under.a, static_cast<std::uint8_t>(alpha))});
            }
        }
    }
}

}  // namespace korvane
