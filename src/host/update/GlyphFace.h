#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/text/TextGenerator.h"

namespace korvane {

class Font;
class Image;

/// Paints UTF-8 text into a picture with the engine's text layout, blending each glyph's coverage over what is
/// there. It needs no graphics device: the host's own screens paint with it before any resource is loaded.
/// Broken UTF-8 paints as U+FFFD.
class GlyphFace final {
public:
    /// Nothing when the file is missing or holds no face.
    static std::unique_ptr<GlyphFace> Open(const std::filesystem::path& a_file);
    /// The face that the host's own screens use: "wqy-microhei.ttc" from the system's font folders, which
    /// holds Chinese and Latin in one face.
    static std::unique_ptr<GlyphFace> OpenBuiltIn();
    ~GlyphFace();
    GlyphFace(const GlyphFace&) = delete;
    GlyphFace& operator=(const GlyphFace&) = delete;

    /// The advance of the text in pixels at a size of `a_pixels`.
    int Measure(std::string_view a_text, int a_pixels);
    /// Paints the text on one line with its top-left corner at (`a_x`, `a_y`), pixels from the picture's
    /// top-left corner; what falls outside the picture is cut off.
    void Paint(Image& a_picture, std::string_view a_text, int a_x, int a_y, int a_pixels, glm::u8vec4 a_color);

private:
    explicit GlyphFace(std::unique_ptr<Font> a_font);

    std::unique_ptr<Font> m_font;
    TextGenerator m_generator;
};

}  // namespace korvane
