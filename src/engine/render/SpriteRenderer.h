#pragma once

#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"

namespace korvane {

/// Draws a sprite as a quad in the object's x-y plane, one world unit per `pixelsPerUnit` pixels,
/// placed by its pivot and tinted by `color`. Without a material of its own it uses a shared one on
/// the "Sprite" shader, drawn in the transparent queue.
class SpriteRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    static void Describe(Type<SpriteRenderer>& a_type);

    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);
    /// "Atlases/ui#icon" names a sprite of an atlas; a picture's path alone makes the whole picture a sprite.
    /// A path that fails is logged and leaves no sprite.
    const std::string& GetSpritePath() const { return m_spritePath; }
    void SetSpritePath(std::string a_path);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& a_color);
    bool GetFlipX() const { return m_bFlipX; }
    void SetFlipX(bool a_flip);
    bool GetFlipY() const { return m_bFlipY; }
    void SetFlipY(bool a_flip);

    bool DrawsWithCanvas() const override { return true; }

protected:
    const Mesh* GetDrawMesh() const override;
    void AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> m_sprite;
    std::string m_spritePath;
    std::shared_ptr<AssetRequest> m_request;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    std::shared_ptr<Mesh> m_mesh;
    MaterialPropertyBlock m_spriteBlock;
    mutable MaterialPropertyBlock m_drawBlock;
};

}  // namespace korvane
