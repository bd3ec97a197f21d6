#pragma once

#include <memory>
#include <string>

#include "engine/scene/Rect.h"
#include "engine/ui/Graphic.h"

namespace korvane {

/// A whole texture on a canvas, or the part of it `uvRect` names (x, y, width, height in texture
/// coordinates, so (0, 0, 0.5, 1) shows the left half and widths above 1 repeat a repeating texture). The
/// texture may be a render texture that a camera draws into.
class RawImage : public Graphic {
public:
    static constexpr const char* kTypeName = "RawImage";
    static void Describe(Type<RawImage>& a_type);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> a_texture);
    /// A picture's path; one that does not load is logged, naming the file, and leaves no texture.
    const std::string& GetTexturePath() const { return m_texturePath; }
    void SetTexturePath(std::string a_path);
    const Rect& GetUvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& a_rect);
    /// Sizes the rectangle to the shown part of the texture, in pixels.
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override { return m_texture; }

protected:
    void OnPopulateMesh(VertexHelper& a_vertices) override;

private:
    std::shared_ptr<Texture> m_texture;
    std::string m_texturePath;
    std::shared_ptr<AssetRequest> m_request;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace korvane
