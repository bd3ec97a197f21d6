#pragma once

#include <string>

#include "engine/ui/EventHandlers.h"
#include "ui/GuiControl.h"
#include "ui/widgets/ButtonPress.h"
#include "ui/widgets/SpriteSlot.h"

namespace korvane {

class Button;
class CircularImage;

/// A round button: it draws with a `CircularImage`, takes taps only inside its radius, shrinks while
/// pressed like `GuiButton` and calls `OnClick` with itself; it plays no click sound.
class GuiCircularButton : public GuiControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "GuiCircularButton";
    static void Describe(Type<GuiCircularButton>& a_type);

    using ClickCallback = Callback<void(GuiControl*)>;

    /// False, logged, without a button or a circular image.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    void SetOnClick(ClickCallback a_onClick) { m_onClick = std::move(a_onClick); }
    const ClickCallback& GetOnClick() const { return m_onClick; }
    bool GetInteractable() const;
    void SetInteractable(bool a_interactable);
    bool GetIsAnimate() const { return m_isAnimate; }
    void SetIsAnimate(bool a_isAnimate) { m_isAnimate = a_isAnimate; }
    void Show() { GuiControl::Show(false, nullptr); }
    void Hide() { GuiControl::Hide(false, nullptr); }
    void SetScale(float a_xScale, float a_yScale);
    void RefreshNormalScale();
    void SetSprite(const std::string& a_strPath, bool a_bAsync);
    /// Shown only while there is no main sprite.
    void SetDefaultSprite(const std::string& a_strDefaultPath);
    /// A listener of the button's click, never registered twice.
    void AddListener(Callback<void()> a_call);
    void RemoveListener(Callback<void()> a_call);
    /// The rect takes the shown sprite's size in UI units; nothing without a sprite.
    void SetNativeSize();
    /// An HTML colour with its alpha replaced; a colour that does not parse changes nothing.
    void SetColor(const std::string& a_color, float a_alpha);
    void SetColor(float a_r, float a_g, float a_b, float a_a);
    /// Opaque white and enabled / clear white and disabled.
    void EnableMake();
    void DisableMake();
    /// Null or empty: the graphic's default material.
    void ChangeImageMaterial(const std::string& a_strPath);
    void SetImageRaycastTarget(bool a_bStatus);
    Button* GetButton() const;
    CircularImage* GetImage() const;
    ButtonPress& GetPress() { return m_press; }

private:
    Button& RequireButton() const;
    CircularImage& RequireImage() const;
    void _OnButtonClicked();

    Handle<Button> m_button;
    Handle<CircularImage> m_image;
    SpriteSlot m_asset;
    SpriteSlot m_defaultAsset;
    bool m_isAnimate = false;
    int m_audioID = 0;
    ButtonPress m_press;
    ClickCallback m_onClick;
};

}  // namespace korvane
