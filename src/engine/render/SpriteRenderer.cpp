/*
 * Turns a sprite, a tint and two flip flags into a four-vertex quad and a property block that
 * carries the sprite's texture. The setters store their value and end in `Rebuild`, which derives
 * mesh and block afresh from the fields. `AddItems` only merges blocks and attaches the result, so
 * no geometry is computed while items are gathered.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/Type.h"

namespace korvane {

void SpriteRenderer::Describe(Type<SpriteRenderer>& a_type) {
    a_type.Base<Renderer>()
        .Property("sprite", &SpriteRenderer::GetSpritePath, &SpriteRenderer::SetSpritePath)
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::GetFlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::GetFlipY, &SpriteRenderer::SetFlipY);
}

SpriteRenderer::SpriteRenderer() {
    // Built once, by the first renderer constructed, and then held by all of them: a change to
    // this material shows on every sprite that still uses it.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>(Shader::Find("Sprite"));
        material->SetName("Sprite");
        material->SetCullMode(ECullMode::Off);
        return material;
    }();
    SetSharedMaterial(shared);
}

// Drops the path and its request, so a sprite given directly reports an empty path.
void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    m_sprite = std::move(a_sprite);
    m_request.reset();
    m_spritePath.clear();
    Rebuild();
}

// The path is kept even when no sprite comes of it, so `GetSpritePath` still returns what was
// asked for. An empty path simply removes the sprite.
void SpriteRenderer::SetSpritePath(std::string a_path) {
    m_spritePath = std::move(a_path);
    m_request.reset();
    m_sprite.reset();
    if (!m_spritePath.empty())
        m_sprite = LoadSpritePath(m_spritePath, m_request, "SpriteRenderer");
    Rebuild();
}

void SpriteRenderer::SetColor(const Color& a_color) {
    m_color = a_color;
    Rebuild();
}

void SpriteRenderer::SetFlipX(bool a_flip) {
    m_bFlipX = a_flip;
    Rebuild();
}

void SpriteRenderer::SetFlipY(bool a_flip) {
    m_bFlipY = a_flip;
    Rebuild();
}

void SpriteRenderer::Rebuild() {
    // Cleared before the early return, so a renderer that lost its sprite does not keep the old
    // texture in its block.
    m_spriteBlock.Clear();
    if (!m_sprite || !m_sprite->texture) {
        m_mesh.reset();
        return;
    }
    const Sprite& sprite = *m_sprite;
    // A zero or negative scale falls back to 100, which keeps the division below valid.
    const float unit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const glm::vec2 size = glm::vec2(sprite.rect.z, sprite.rect.w) / unit;
    // The pivot is a fraction of the size. A 200 by 100 pixel rect at 100 pixels per unit is 2 by
    // 1 units; with pivot (0.5, 0.5) it runs from (-1, -0.5) to (1, 0.5).
    const glm::vec2 low = -sprite.pivot * size;
    const glm::vec2 high = low + size;
    glm::vec4 uv = sprite.GetUvRect();
    float u0 = uv.x, u1 = uv.x + uv.z, v0 = uv.y, v1 = uv.y + uv.w;
    // Flipping swaps texture coordinates, not corners, so the quad stays in place around its pivot
    // and keeps its winding.
    if (m_bFlipX)
        std::swap(u0, u1);
    if (m_bFlipY)
        std::swap(v0, v1);
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_mesh->SetName("Sprite");
    }
    m_mesh->positions = {{low.x, low.y, 0.0f}, {high.x, low.y, 0.0f}, {high.x, high.y, 0.0f}, {low.x, high.y, 0.0f}};
    m_mesh->normals.assign(4, {0.0f, 0.0f, -1.0f});
    m_mesh->uv = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    m_mesh->colors.assign(4, {m_color.r, m_color.g, m_color.b, m_color.a});
    // Both triangles wind so that their right-handed normal is -z, in agreement with the normals
    // above.
    m_mesh->indices = {0, 2, 1, 0, 3, 2};
    m_mesh->Apply();
    m_spriteBlock.SetTexture("_MainTex", sprite.texture);
}

const Mesh* SpriteRenderer::GetDrawMesh() const {
    return m_mesh.get();
}

void SpriteRenderer::AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const {
    // Items already in the list are not this renderer's; only those from here on get its block.
    const size_t first = a_out.size();
    Renderer::AddItems(a_out, a_model);
    // The sprite's picture, with the renderer's own block over it.
    m_drawBlock = m_spriteBlock;
    for (const auto& [name, value] : m_block.GetAll()) {
        if (value.type == EPropertyType::Texture)
            m_drawBlock.SetTexture(name, value.texture);
        else
            m_drawBlock.SetVector(name, value.value);
    }
    for (size_t i = first; i < a_out.size(); ++i)
        a_out[i].block = &m_drawBlock;
}

}  // namespace korvane
