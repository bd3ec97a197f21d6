/*
 * Owns a two-dimensional OpenGL texture of a single level and moves pixels to and from it. The
 * constructor allocates storage at a fixed size, and the later uploads only replace its contents,
 * ignoring input of the wrong format or size. Byte pictures have their rows reversed on the way in
 * and again on the way out, so callers see the top row first. Every call that touches the device
 * needs a current context, and uploads and sampling changes leave this texture bound to the active
 * unit.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuResources.h"

#include <algorithm>
#include <vector>

namespace korvane {
namespace {

// Asks the device on each call; if the query leaves the zero in place, 2048 is used.
int MaxDeviceTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 2048;
}

}  // namespace

// Sizes are clamped without an error, so 0 becomes 1 and an oversized request shrinks. Read the
// real size back through `GetWidth` and `GetHeight`. The pixels are undefined until the first
// upload.
Texture::Texture(int a_width, int a_height, ETextureFormat a_format)
    : m_nWidth(std::clamp(a_width, 1, MaxDeviceTextureSize())),
      m_nHeight(std::clamp(a_height, 1, MaxDeviceTextureSize())),
      m_format(a_format) {
    // The member default is bilinear, so float textures must be switched before `ApplySampling`
    // runs below.
    if (m_format == ETextureFormat::RGBAFloat)
        m_filter = EFilterMode::Point;
    glGenTextures(1, &m_glName);
    GpuResources::Made(EGpuResource::Texture);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    if (m_format == ETextureFormat::RGBA32)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_nWidth, m_nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, m_nWidth, m_nHeight, 0, GL_RGBA, GL_FLOAT, nullptr);
    ApplySampling();
}

// Without a current context the delete call is skipped, as no OpenGL call may be made then, but
// the count of live textures still goes down.
Texture::~Texture() {
    if (!m_glName)
        return;
    GpuResources::Freed(EGpuResource::Texture);
    if (IsGlContextCurrent())
        glDeleteTextures(1, &m_glName);
}

// Both checks must come before the construction. The constructor would clamp a bad size, and
// `SetPixels` would then ignore the picture because the sizes differ, leaving a texture with
// undefined contents and no error.
std::shared_ptr<Texture> Texture::FromImage(const Image& a_image, std::string_view a_name) {
    const int limit = MaxDeviceTextureSize();
    if (a_image.GetWidth() > limit || a_image.GetHeight() > limit)
        throw ResourceError(std::string(a_name) + ": the image is larger than the graphics device's " +
                            std::to_string(limit) + " pixels");
    if (a_image.IsEmpty())
        throw ResourceError(std::string(a_name) + ": the image is empty");
    auto texture = std::make_shared<Texture>(a_image.GetWidth(), a_image.GetHeight());
    texture->SetName(std::string(a_name));
    texture->SetPixels(a_image);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& a_path) {
    return FromImage(Image::LoadPng(a_path), a_path);
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 a_color) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixels(Image(1, 1, a_color));
    return texture;
}

// A picture of another size, or a texture of another format, leaves the contents as they were,
// without an error.
void Texture::SetPixels(const Image& a_image) {
    if (m_format != ETextureFormat::RGBA32 || a_image.GetWidth() != m_nWidth || a_image.GetHeight() != m_nHeight)
        return;
    // The device counts rows from the bottom, pictures from the top.
    const size_t row = static_cast<size_t>(m_nWidth) * 4;
    // Row y of the copy comes from row height - 1 - y of the picture: with three rows, 0, 1, 2 are
    // filled from 2, 1, 0.
    std::vector<std::uint8_t> flipped(a_image.GetBytes().size());
    for (int y = 0; y < m_nHeight; ++y)
        std::copy_n(&a_image.GetBytes()[static_cast<size_t>(m_nHeight - 1 - y) * row], row, &flipped[y * row]);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    // Unpack alignment is state of the context, not of the texture, and `SetFloatPixels` sets it
    // to 4, so each upload sets its own before sending.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_nWidth, m_nHeight, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

void Texture::SetPixels(const Image& a_image, int a_x, int a_y) {
    const int width = a_image.GetWidth();
    const int height = a_image.GetHeight();
    if (m_format != ETextureFormat::RGBA32 || a_image.IsEmpty() || a_x < 0 || a_y < 0 || a_x + width > m_nWidth ||
        a_y + height > m_nHeight)
        return;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(a_image.GetBytes().size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&a_image.GetBytes()[static_cast<size_t>(height - 1 - y) * row], row, &flipped[y * row]);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The offset is turned from top-down to bottom-up: a picture 32 rows high placed at `a_y` 10
    // in a texture of 256 starts at row 256 - 10 - 32 = 214. `a_x` needs no change.
    glTexSubImage2D(GL_TEXTURE_2D, 0, a_x, m_nHeight - a_y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    flipped.data());
}

Image Texture::ReadPixels() const {
    if (m_format != ETextureFormat::RGBA32)
        return {};
    // The caller's framebuffer is remembered and bound again at the end, so that its later drawing
    // does not go to the temporary one.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    GpuResources::Made(EGpuResource::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_glName, 0);
    Image image(m_nWidth, m_nHeight);
    // If the framebuffer is not complete the read is skipped, and the image goes back at full size
    // with whatever pixels its constructor gave it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        std::vector<std::uint8_t> rows(image.GetBytes().size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_nWidth, m_nHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const size_t row = static_cast<size_t>(m_nWidth) * 4;
        for (int y = 0; y < m_nHeight; ++y)
            std::copy_n(&rows[static_cast<size_t>(m_nHeight - 1 - y) * row], row, &image.GetBytes()[y * row]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    GpuResources::Freed(EGpuResource::Framebuffer);
    return image;
}

// The count must match exactly: a 4 by 2 texture takes 32 floats. Nothing is flipped here, because
// the values already come in the device's row order.
void Texture::SetFloatPixels(std::span<const float> a_values) {
    if (m_format != ETextureFormat::RGBAFloat ||
        a_values.size() != static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight) * 4)
        return;
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_nWidth, m_nHeight, GL_RGBA, GL_FLOAT, a_values.data());
}

void Texture::SetFilterMode(EFilterMode a_mode) {
    // Float textures cannot be filtered on OpenGL ES 3.0.
    m_filter = m_format == ETextureFormat::RGBAFloat ? EFilterMode::Point : a_mode;
    ApplySampling();
}

void Texture::SetWrapMode(EWrapMode a_mode) {
    m_wrap = a_mode;
    ApplySampling();
}

// Filter and wrap are stored in the texture object, so they are sent on a change and not for each
// draw. The constructor needs this call too: OpenGL's default minifying filter expects mipmaps,
// and with only level 0 present the texture would count as incomplete.
void Texture::ApplySampling() {
    glBindTexture(GL_TEXTURE_2D, m_glName);
    const GLint filter = m_filter == EFilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = m_wrap == EWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace korvane
