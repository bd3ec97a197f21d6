#pragma once

#include <string>

#include "engine/ui/EventHandlers.h"
#include "ui/GuiControl.h"
#include "ui/widgets/SpriteSlot.h"

namespace korvane {

class UiImage;

/// A picture that reports taps and drags: `OnClick` for a press and release with no drag between,
/// `OnDragCallBack` with the screen pixels moved since the previous drag event. The last finger to
/// press owns it; the others are ignored. A press on the picture itself drags from the first pixel moved;
/// the event system's drag threshold still holds for presses on what lies above it (its buttons).
class GuiImage : public GuiControl,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "GuiImage";
    static void Describe(Type<GuiImage>& a_type) { a_type.Base<GuiControl>(); }

    using ClickCallback = Callback<void(GuiControl*)>;
    using DragCallback = Callback<void(float, float)>;

    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void OnInitializePotentialDrag(PointerEventData& a_event) override;
    void OnPointerDown(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    void SetOnClick(ClickCallback a_onClick) { m_onClick = std::move(a_onClick); }
    const ClickCallback& GetOnClick() const { return m_onClick; }
    void SetOnDragCallBack(DragCallback a_onDrag) { m_onDrag = std::move(a_onDrag); }
    const DragCallback& GetOnDragCallBack() const { return m_onDrag; }

    /// The image's; an error when the image is missing.
    float GetFillAmount() const;
    void SetFillAmount(float a_amount);
    /// From `a_source` to `a_target` over `a_duration` seconds, with the default ease.
    void ToTargetFillAmount(float a_source, float a_target, float a_duration);
    void SetGuiImageName(const std::string& a_name);
    /// Nothing when that path is held already; `a_bAsync` is not used.
    void SetSprite(const std::string& a_strPath, bool a_bAsync);
    /// Shown at once.
    void SetDefaultSprite(const std::string& a_strDefaultPath);
    void Show() { GuiControl::Show(false, nullptr); }
    void Hide() { GuiControl::Hide(false, nullptr); }
    void SetNativeSize();
    void SetScale(float a_xScale, float a_yScale);
    void SetIndex(int a_index) { m_nIndex = a_index; }
    void SetMaskEnable(bool a_enable);
    void AddDragListener() {}
    void SetColor(float a_r, float a_g, float a_b, float a_a);
    void SetColor(const std::string& a_color, float a_alpha);
    void ChangeImageMaterial(const std::string& a_strPath);
    /// The grey look, on the material the image renders with (and so on every graphic sharing it).
    void SetImageGray();
    void SetImageDefault();
    bool GetRaycastTarget() const;
    void SetRaycastTarget(bool a_target);
    UiImage* GetImage() const;

    /// Stored only.
    float clickRange = 0;

private:
    UiImage& RequireImage() const;

    bool m_bDown = false;
    bool m_bMove = false;
    int m_touchID = 0;
    Vector2 m_origin;
    DragCallback m_onDrag;
    ClickCallback m_onClick;
    int m_nIndex = 0;
    Handle<UiImage> m_image;
    SpriteSlot m_asset;
    SpriteSlot m_defaultAsset;
};

}  // namespace korvane
