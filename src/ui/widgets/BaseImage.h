#pragma once

#include <memory>

#include "engine/render/RenderAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

/// A sprite graphic with neither fill nor slicing: the base of shaped images. As a layout element it
/// asks for its sprite's size in UI units.
class BaseImage : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kTypeName = "BaseImage";
    static void Describe(Type<BaseImage>& a_type) { a_type.Base<Graphic>(); }

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);
    /// The override, or the sprite when none is set.
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> a_sprite);
    /// The sprite's pixels per unit (100 without one) over the canvas's reference (100 without one).
    float GetPixelsPerUnit() const;

    std::shared_ptr<Texture> GetMainTexture() const override;
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1; }
    int GetLayoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
};

}  // namespace korvane
