#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

enum class EImageType {
    /// The sprite stretched over the rectangle.
    Simple,
    /// Corners kept at their size, edges stretched along, the middle stretched both ways (by the sprite's
    /// border).
    Sliced,
    /// The sprite repeated at its own size from the lower-left corner, the last row and column cut.
    Tiled,
    /// Part of the sprite shown, by `fillMethod` and `fillAmount`.
    Filled,
};

enum class EFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where a fill starts, by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 from the
/// corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 from the edge Bottom 0, Left 1, Top 2,
/// Right 3; radial 360 from Bottom 0, Right 1, Top 2, Left 3.
using FillOrigin = int;

/// A sprite on a canvas (templates and scripts name it "Image"). Without a sprite it is a rectangle of its
/// colour. As a layout element it asks for the sprite's size in UI units: its pixels over `pixelsPerUnit`
/// (the sprite's pixels per unit over the canvas's reference pixels per unit).
class UiImage : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kTypeName = "Image";
    static void Describe(Type<UiImage>& a_type);

    /// "Atlases/ui#icon" or a picture's path. A path that does not load is logged, naming the file, and leaves
    /// no sprite.
    const std::string& GetSpritePath() const { return m_spritePath; }
    void SetSpritePath(std::string a_path);
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);
    /// Shown instead of the sprite while set.
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> a_sprite);

    EImageType GetType() const { return m_type; }
    void SetType(EImageType a_type);
    bool GetPreserveAspect() const { return m_bPreserveAspect; }
    void SetPreserveAspect(bool a_preserve);
    bool GetFillCenter() const { return m_bFillCenter; }
    void SetFillCenter(bool a_fill);
    EFillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(EFillMethod a_method);
    float GetFillAmount() const { return m_fFillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float a_amount);
    bool GetFillClockwise() const { return m_bFillClockwise; }
    void SetFillClockwise(bool a_clockwise);
    FillOrigin GetFillOrigin() const { return m_nFillOrigin; }
    void SetFillOrigin(FillOrigin a_origin);

    float GetPixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's size in UI units.
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override;

    float GetMinWidth() const override;
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override;
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.0f; }
    int GetLayoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& a_vertices) override;

private:
    void Changed();
    Rect GetDrawingRect() const;
    void AddSliced(VertexHelper& a_vertices, const Rect& a_rect) const;
    void AddTiled(VertexHelper& a_vertices, const Rect& a_rect) const;
    void AddFilled(VertexHelper& a_vertices, const Rect& a_rect) const;

    std::string m_spritePath;
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    std::shared_ptr<AssetRequest> m_request;
    EImageType m_type = EImageType::Simple;
    bool m_bPreserveAspect = false;
    bool m_bFillCenter = true;
    EFillMethod m_fillMethod = EFillMethod::Radial360;
    float m_fFillAmount = 1.0f;
    bool m_bFillClockwise = true;
    FillOrigin m_nFillOrigin = 0;
};

}  // namespace korvane
