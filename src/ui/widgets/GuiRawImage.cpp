/*
 * Shows a texture loaded by path, or a render target it creates itself, in the RawImage found at
 * initialization.
 */
#include "ui/widgets/GuiRawImage.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace korvane {

bool GuiRawImage::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_rawImage = GetComponent<RawImage>();
    return m_rawImage != nullptr;
}

void GuiRawImage::Clear() {
    GuiControl::Clear();
    // The handle is the way to the raw image, so the texture is taken off before the handle is
    // dropped.
    if (RawImage* raw = m_rawImage.Get())
        raw->SetTexture(nullptr);
    m_rawImage = nullptr;
}

RawImage* GuiRawImage::GetRawImage() const {
    return m_rawImage.Get();
}

RawImage& GuiRawImage::RequireRawImage() const {
    RawImage* raw = m_rawImage.Get();
    if (!raw)
        throw std::runtime_error("GuiRawImage " + GetGameObject()->GetName() + " has no raw image");
    return *raw;
}

std::shared_ptr<Texture> GuiRawImage::GetTexture() const {
    return RequireRawImage().GetTexture();
}

void GuiRawImage::SetSceneTexture() {
    // Fetched before the early return, so a missing raw image throws even when the target already
    // exists.
    RawImage& raw = RequireRawImage();
    if (m_sceneTexture)
        return;
    const glm::ivec2 screen = Camera::GetScreenSize();
    // Each side is at least 1: a screen reported as 0 by 720 gives a 1 by 720 target.
    m_sceneTexture = std::make_shared<RenderTexture>(std::max(screen.x, 1), std::max(screen.y, 1), 16);
    raw.SetTexture(m_sceneTexture);
}

void GuiRawImage::SetMaterailAndTexture(const std::string& a_mat, const std::string& a_tex) {
    RawImage& raw = RequireRawImage();
    if (!a_mat.empty())
        raw.SetMaterialPath(a_mat);
    raw.SetTexturePath(a_tex);
}

}  // namespace korvane
