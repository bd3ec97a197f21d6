/*
 * Draws a texture as one rectangle, taking it either directly from a caller or from an asset path.
 * The last of SetTexture and SetTexturePath wins, as each replaces what the other left.
 */
#include "engine/ui/RawImage.h"
#include "engine/scene/FieldOwner.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void RawImage::Describe(Type<RawImage>& a_type) {
    a_type.Base<Graphic>()
        .Property("texture", &RawImage::GetTexturePath, &RawImage::SetTexturePath)
        .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> a_texture) {
    m_texture = std::move(a_texture);
    // Request and path go too, so that GetTexturePath does not name a picture that is no longer
    // shown.
    m_request.reset();
    m_texturePath.clear();
    SetAllDirty();
}

void RawImage::SetTexturePath(std::string a_path) {
    m_texturePath = std::move(a_path);
    // An empty path drops the request and, below, the texture.
    m_request = m_texturePath.empty()
                    ? nullptr
                    : LoadRenderAsset(m_texturePath, TextureAsset::kAssetKind, FieldOwner(*this, "texture"));
    m_texture = m_request ? m_request->GetAsset<TextureAsset>()->texture : nullptr;
    SetAllDirty();
}

void RawImage::SetUvRect(const Rect& a_rect) {
    if (a_rect == m_uvRect)
        return;
    m_uvRect = a_rect;
    // Only the corners' texture coordinates change, so the vertices alone are marked.
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!m_texture || !rect)
        return;
    // With the anchors together the size delta is the size itself. A 256 by 128 texture with a
    // uvRect 0.5 wide and 1 high gives 128 by 128.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_texture->GetWidth()) * m_uvRect.width,
                        static_cast<float>(m_texture->GetHeight()) * m_uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& a_vertices) {
    // The rectangle is measured from the pivot, so its lower-left corner is usually negative.
    const Rect rect = GetRectTransform()->GetRect();
    a_vertices.AddRect({rect.x, rect.y}, {rect.GetXMax(), rect.GetYMax()}, {m_uvRect.x, m_uvRect.y},
                       {m_uvRect.GetXMax(), m_uvRect.GetYMax()}, GetColor());
}

}  // namespace korvane
