#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// A resource file that cannot be used: damaged, too large, or with indices out of range.
/// The message starts with the file's name.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels in memory: 8-bit RGBA, rows from the top down, as in a picture file.
class Image {
public:
    /// Larger pictures are refused before they are decoded, so a forged header cannot exhaust memory.
    static constexpr int kMaxSize = 8192;

    Image() = default;
    Image(int a_width, int a_height, glm::u8vec4 a_fill = {0, 0, 0, 0});

    /// Throws `ResourceError` naming `a_name` when the bytes are no PNG, damaged, or larger than `kMaxSize`.
    static Image DecodePng(std::span<const std::uint8_t> a_bytes, std::string_view a_name);
    static Image LoadPng(const std::string& a_path);
    /// Throws `ResourceError` when the file cannot be written.
    void SavePng(const std::string& a_path) const;

    /// Half the width and height (at least 1), each pixel the average of the two by two it covers.
    Image Halved() const;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsEmpty() const { return m_nWidth == 0 || m_nHeight == 0; }
    /// `a_y` counts from the top row.
    glm::u8vec4 GetPixel(int a_x, int a_y) const;
    void SetPixel(int a_x, int a_y, glm::u8vec4 a_color);
    const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }
    std::vector<std::uint8_t>& GetBytes() { return m_bytes; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace korvane
