#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Object.h"

#include <memory>
#include <span>

namespace korvane {

enum class ETextureFormat {
    /// 8 bits a channel, filtered.
    RGBA32,
    /// 32-bit floats a channel, read by exact texel only: positions of baked vertex animation.
    RGBAFloat,
};
enum class EFilterMode { Point, Bilinear };
enum class EWrapMode { Repeat, Clamp };

/// A picture on the graphics device. Texture coordinate (0, 0) is the bottom-left corner of the picture.
/// Pictures are shared; one that a script hands back is found again through `weak_from_this`.
class Texture : public Object, public std::enable_shared_from_this<Texture> {
public:
    /// Sizes are kept between 1 and the largest the device allows.
    Texture(int a_width, int a_height, ETextureFormat a_format = ETextureFormat::RGBA32);
    ~Texture() override;

    /// Uploads a decoded picture; throws `ResourceError` when it is larger than the device allows.
    static std::shared_ptr<Texture> FromImage(const Image& a_image, std::string_view a_name);
    /// Decodes and uploads a PNG file; errors name the file.
    static std::shared_ptr<Texture> LoadPng(const std::string& a_path);
    /// One pixel of one colour: what a material shows for a texture it was never given.
    static std::shared_ptr<Texture> Solid(glm::u8vec4 a_color);

    /// `a_image` must have this texture's size; its top row becomes the texture's top.
    void SetPixels(const Image& a_image);
    /// Replaces one part: `a_x`, `a_y` is where the picture's top-left corner goes, counted from the
    /// texture's top-left. Nothing happens when the picture does not lie wholly inside.
    void SetPixels(const Image& a_image, int a_x, int a_y);
    /// What the device holds for an `RGBA32` texture, top row first as `SetPixels` takes it; empty for
    /// other formats. It reads through a framebuffer, so it is slow: for tools and repacking, not frames.
    Image ReadPixels() const;
    /// For `RGBAFloat`: width × height × 4 floats, bottom row first.
    void SetFloatPixels(std::span<const float> a_values);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    ETextureFormat GetFormat() const { return m_format; }
    void SetFilterMode(EFilterMode a_mode);
    EFilterMode GetFilterMode() const { return m_filter; }
    void SetWrapMode(EWrapMode a_mode);
    EWrapMode GetWrapMode() const { return m_wrap; }
    unsigned int GetGlName() const { return m_glName; }

private:
    void ApplySampling();

    unsigned int m_glName = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    ETextureFormat m_format;
    EFilterMode m_filter = EFilterMode::Bilinear;
    EWrapMode m_wrap = EWrapMode::Repeat;
};

}  // namespace korvane
