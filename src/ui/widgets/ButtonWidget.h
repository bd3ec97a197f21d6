#pragma once

#include <string>

#include "engine/ui/EventHandlers.h"
#include "ui/GuiControl.h"
#include "ui/widgets/ButtonPress.h"
#include "ui/widgets/SpriteSlot.h"

namespace korvane {

class Button;

/// What the square and the round button share: the toolkit's button and an image of kind `TImage` on their
/// own object, a shrink while pressed (with `isAnimate`), sprites, colours and `OnClick` with the widget itself.
template <class TImage>
class ButtonWidget : public GuiControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    using ClickCallback = Callback<void(GuiControl*)>;

    /// False, logged, without a button or an image.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    void SetOnClick(ClickCallback a_onClick) { m_onClick = std::move(a_onClick); }
    const ClickCallback& GetOnClick() const { return m_onClick; }
    /// The button's; an error when the button is missing.
    bool GetInteractable() const;
    void SetInteractable(bool a_interactable);
    bool GetIsAnimate() const { return m_isAnimate; }
    void SetIsAnimate(bool a_isAnimate) { m_isAnimate = a_isAnimate; }

    void Show() { GuiControl::Show(false, nullptr); }
    void Hide() { GuiControl::Hide(false, nullptr); }
    void SetScale(float a_xScale, float a_yScale);
    /// The current scale becomes the one a release returns to.
    void RefreshNormalScale();
    /// A listener of the button's click, never registered twice.
    void AddListener(Callback<void()> a_call);
    void RemoveListener(Callback<void()> a_call);
    /// Nothing when that path is shown already; `a_bAsync` is not used.
    void SetSprite(const std::string& a_strPath, bool a_bAsync);
    /// Shown only while the button has no main sprite.
    void SetDefaultSprite(const std::string& a_strDefaultPath);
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
    TImage* GetImage() const;

    ButtonPress& GetPress() { return m_press; }

protected:
    /// `a_kind` names the widget in errors and logs.
    explicit ButtonWidget(const char* a_kind) : m_kind(a_kind) {}
    /// A click of the toolkit's button; calls `OnClick`.
    virtual void OnClicked();

    bool m_isAnimate = false;
    int m_audioID = 0;

private:
    Button& RequireButton() const;
    TImage& RequireImage() const;
    void _OnButtonClicked() { OnClicked(); }

    const char* m_kind;
    Handle<Button> m_button;
    Handle<TImage> m_image;
    SpriteSlot m_asset;
    SpriteSlot m_defaultAsset;
    ButtonPress m_press;
    ClickCallback m_onClick;
};

class UiImage;
class CircularImage;
extern template class ButtonWidget<UiImage>;
extern template class ButtonWidget<CircularImage>;

}  // namespace korvane
