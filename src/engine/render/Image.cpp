/*
 * Holds an RGBA picture as tightly packed rows of four bytes per pixel, and converts it from and
 * to PNG through stb. Loading a file ends in `DecodePng`, which checks signature, length and
 * dimensions before it decodes. Pixel access is checked against the edges, so callers may pass
 * coordinates outside the picture.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace korvane {

Image::Image(int a_width, int a_height, glm::u8vec4 a_fill)
    : m_nWidth(std::max(0, a_width)), m_nHeight(std::max(0, a_height)) {
    // Widened to `size_t` before multiplying, since the product of two large sides and 4 can
    // exceed an `int`.
    m_bytes.resize(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight) * 4);
    for (size_t i = 0; i < m_bytes.size(); i += 4)
        std::memcpy(&m_bytes[i], &a_fill, 4);
}

Image Image::DecodePng(std::span<const std::uint8_t> a_bytes, std::string_view a_name) {
    const std::string name(a_name);
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // stb_image also reads other formats, so the signature is what limits this to PNG.
    if (a_bytes.size() < sizeof kSignature || std::memcmp(a_bytes.data(), kSignature, sizeof kSignature) != 0)
        throw ResourceError(name + ": not a PNG image");
    if (a_bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw ResourceError(name + ": the file is too large");
    const int length = static_cast<int>(a_bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(a_bytes.data(), length, &width, &height, &channels))
        throw ResourceError(name + ": damaged PNG image (" + stbi_failure_reason() + ")");
    if (width <= 0 || height <= 0 || width > kMaxSize || height > kMaxSize)
        throw ResourceError(name + ": the image is " + std::to_string(width) + "x" + std::to_string(height) +
                            " pixels; at most " + std::to_string(kMaxSize) + " on a side are allowed");
    // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(a_bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels)
        throw ResourceError(name + ": damaged PNG image (" + stbi_failure_reason() + ")");
    Image image;
    image.m_nWidth = width;
    image.m_nHeight = height;
    image.m_bytes.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // stb allocated this buffer, so stb's function must free it once the pixels are copied.
    stbi_image_free(pixels);
    return image;
}

Image Image::LoadPng(const std::string& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file)
        throw ResourceError(a_path + ": cannot be read");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return DecodePng(bytes, a_path);
}

void Image::SavePng(const std::string& a_path) const {
    if (IsEmpty())
        throw ResourceError(a_path + ": an empty image cannot be saved");
    if (!stbi_write_png(a_path.c_str(), m_nWidth, m_nHeight, 4, m_bytes.data(), m_nWidth * 4))
        throw ResourceError(a_path + ": the picture could not be written");
}

// Averages blocks of 2 x 2 pixels, as for a chain of mipmaps. Sides round down but not below 1: a
// width of 5 gives 2 and leaves out the last column, and a width of 1 stays 1.
Image Image::Halved() const {
    Image half(std::max(1, m_nWidth / 2), std::max(1, m_nHeight / 2));
    for (int y = 0; y < half.m_nHeight; ++y) {
        for (int x = 0; x < half.m_nWidth; ++x) {
            // Sums in 32 bits, because four bytes can add up to 1020.
            glm::uvec4 sum(0);
            int count = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (x * 2 + dx < m_nWidth && y * 2 + dy < m_nHeight) {
                        sum += glm::uvec4(GetPixel(x * 2 + dx, y * 2 + dy));
                        ++count;
                    }
            // Adding half the count rounds to nearest: 10, 10, 11 and 11 add up to 42, and (42 +
            // 2) / 4 gives 11. For a picture one pixel wide `count` is 2, so the missing
            // neighbours do not darken the result.
            half.SetPixel(x, y, glm::u8vec4((sum + glm::uvec4(count / 2)) / glm::uvec4(count)));
        }
    }
    return half;
}

glm::u8vec4 Image::GetPixel(int a_x, int a_y) const {
    // Outside the picture the answer is transparent black, not an error.
    if (a_x < 0 || a_y < 0 || a_x >= m_nWidth || a_y >= m_nHeight)
        return {0, 0, 0, 0};
    // Row times width plus column, times four bytes: in a picture 10 wide, pixel (3, 2) starts at
    // byte 92.
    const std::uint8_t* pixel = &m_bytes[(static_cast<size_t>(a_y) * static_cast<size_t>(m_nWidth) + a_x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::SetPixel(int a_x, int a_y, glm::u8vec4 a_color) {
    if (a_x < 0 || a_y < 0 || a_x >= m_nWidth || a_y >= m_nHeight)
        return;
    std::memcpy(&m_bytes[(static_cast<size_t>(a_y) * static_cast<size_t>(m_nWidth) + a_x) * 4], &a_color, 4);
}

}  // namespace korvane
