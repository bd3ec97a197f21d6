#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

namespace korvane {

class Image;

/// A TrueType face that paints UTF-8 text into a picture, blending each glyph's coverage over
/// what is there. Broken UTF-8 paints as U+FFFD; code points the face lacks paint its blank box.
class GlyphFace final {
public:
    /// Nothing when the file is missing or no face.
    static std::unique_ptr<GlyphFace> Open(const std::filesystem::path& a_file);
    /// The face that the host's own screens use, from the font found at build time.
    static std::unique_ptr<GlyphFace> OpenBuiltIn();
    ~GlyphFace();
    GlyphFace(const GlyphFace&) = delete;
    GlyphFace& operator=(const GlyphFace&) = delete;

    /// The advance of the text in pixels at a height of `a_pixels`.
    int Measure(std::string_view a_text, int a_pixels);
    /// Paints the text with its top-left corner at (`a_x`, `a_y`), pixels from the picture's
    /// top-left corner; what falls outside the picture is cut off.
    void Paint(Image& a_picture, std::string_view a_text, int a_x, int a_y, int a_pixels, glm::u8vec4 a_color);

private:
    struct Library;
    explicit GlyphFace(std::unique_ptr<Library> a_library);
    std::unique_ptr<Library> m_library;
};

}  // namespace korvane
