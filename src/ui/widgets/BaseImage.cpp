/*
 * Holds a main and an override sprite and derives the texture and the preferred layout size from
 * whichever is shown. The setters mark the whole graphic dirty only on a real change, so setting
 * the same sprite again costs no rebuild.
 */
#include "ui/widgets/BaseImage.h"

#include "engine/ui/Canvas.h"

namespace korvane {

void BaseImage::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    if (a_sprite == m_Sprite)
        return;
    m_Sprite = std::move(a_sprite);
    SetAllDirty();
}

void BaseImage::SetOverrideSprite(std::shared_ptr<Sprite> a_sprite) {
    if (a_sprite == m_OverrideSprite)
        return;
    m_OverrideSprite = std::move(a_sprite);
    SetAllDirty();
}

float BaseImage::GetPixelsPerUnit() const {
    const float sprite = m_Sprite ? m_Sprite->pixelsPerUnit : 100.0f;
    const Canvas* canvas = GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so a rect 64 wide
    // prefers 32 units. A reference of zero or less counts as 100, which keeps the division valid.
    return reference > 0 ? sprite / reference : sprite / 100.0f;
}

std::shared_ptr<Texture> BaseImage::GetMainTexture() const {
    const std::shared_ptr<Sprite>& sprite = GetOverrideSprite();
    return sprite ? sprite->texture : nullptr;
}

float BaseImage::GetPreferredWidth() const {
    const std::shared_ptr<Sprite>& sprite = GetOverrideSprite();
    // The sprite's rect keeps its width in z and its height in w.
    return sprite ? sprite->rect.z / GetPixelsPerUnit() : 0.0f;
}

float BaseImage::GetPreferredHeight() const {
    const std::shared_ptr<Sprite>& sprite = GetOverrideSprite();
    return sprite ? sprite->rect.w / GetPixelsPerUnit() : 0.0f;
}

}  // namespace korvane
