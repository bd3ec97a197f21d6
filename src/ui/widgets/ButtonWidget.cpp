/*
 * Connects a toolkit button and an image on one object to the widget's click callback, press
 * animation and sprite slots. Initialize looks both components up and subscribes to the click;
 * from then on the button's event reaches the virtual OnClicked, while pointer events go straight
 * to the press state. Setters that use RequireButton or RequireImage throw when the component is
 * absent. Clear unsubscribes, empties the handles and releases both slots, so Initialize has to
 * run again before those setters work.
 */
#include "ui/widgets/ButtonWidget.h"

#include <optional>
#include <stdexcept>

#include "core/Logger.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/HtmlColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/CircularImage.h"

namespace korvane {

template <class TImage>
bool ButtonWidget<TImage>::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_button = GetComponent<Button>();
    m_image = GetComponent<TImage>();
    // Recorded before the check below, so a release has this object's own scale to return to even
    // when the button or image is missing.
    m_press.RecordRestScale(*GetTransform());
    if (!m_button || !m_image) {
        Logger::Log("GuiButton加载失败！");
        return false;
    }
    // The bound method is not virtual but forwards to OnClicked, so an override in a derived class
    // receives the click.
    m_button->GetOnClick().AddListener(Callback<void()>::Bind(this, &ButtonWidget::_OnButtonClicked));
    return true;
}

template <class TImage>
void ButtonWidget<TImage>::Clear() {
    GuiControl::Clear();
    // This also drops the listeners that callers registered through AddListener, not just the
    // widget's own.
    if (Button* button = m_button.Get())
        button->GetOnClick().RemoveAllListeners();
    m_button = nullptr;
    m_image = nullptr;
    m_asset.Release();
    m_defaultAsset.Release();
}

template <class TImage>
Button* ButtonWidget<TImage>::GetButton() const {
    return m_button.Get();
}

template <class TImage>
TImage* ButtonWidget<TImage>::GetImage() const {
    return m_image.Get();
}

template <class TImage>
Button& ButtonWidget<TImage>::RequireButton() const {
    Button* button = m_button.Get();
    if (!button)
        throw std::runtime_error(std::string(m_kind) + " " + GetGameObject()->GetName() + " has no button");
    return *button;
}

template <class TImage>
TImage& ButtonWidget<TImage>::RequireImage() const {
    TImage* image = m_image.Get();
    if (!image)
        throw std::runtime_error(std::string(m_kind) + " " + GetGameObject()->GetName() + " has no " +
                                 TImage::kTypeName);
    return *image;
}

template <class TImage>
void ButtonWidget<TImage>::OnPointerDown(PointerEventData&) {
    m_press.Down(*GetTransform(), m_isAnimate, World::Current().GetTime().GetTime());
}

template <class TImage>
void ButtonWidget<TImage>::OnPointerUp(PointerEventData&) {
    m_press.Up(*GetTransform(), m_isAnimate);
}

template <class TImage>
void ButtonWidget<TImage>::OnClicked() {
    if (m_onClick)
        m_onClick(this);
}

template <class TImage>
bool ButtonWidget<TImage>::GetInteractable() const {
    return RequireButton().GetInteractable();
}

template <class TImage>
void ButtonWidget<TImage>::SetInteractable(bool a_interactable) {
    RequireButton().SetInteractable(a_interactable);
}

template <class TImage>
void ButtonWidget<TImage>::SetScale(float a_xScale, float a_yScale) {
    GetTransform()->SetLocalScale({a_xScale, a_yScale, 1});
}

template <class TImage>
void ButtonWidget<TImage>::RefreshNormalScale() {
    m_press.RecordRestScale(*GetTransform());
}

template <class TImage>
void ButtonWidget<TImage>::AddListener(Callback<void()> a_call) {
    UiEvent<>& click = RequireButton().GetOnClick();
    // Removing first leaves a single entry when the same callback is added again.
    click.RemoveListener(a_call);
    click.AddListener(a_call);
}

template <class TImage>
void ButtonWidget<TImage>::RemoveListener(Callback<void()> a_call) {
    RequireButton().GetOnClick().RemoveListener(a_call);
}

template <class TImage>
void ButtonWidget<TImage>::SetSprite(const std::string& a_strPath, bool) {
    // Fetched before loading, so a missing image throws while the slot still holds its earlier
    // sprite.
    TImage& image = RequireImage();
    if (m_asset.Load(a_strPath, m_kind))
        image.SetSprite(m_asset.GetSprite());
}

template <class TImage>
void ButtonWidget<TImage>::SetDefaultSprite(const std::string& a_strDefaultPath) {
    TImage& image = RequireImage();
    // The load comes first in the condition: the default fills its slot even while a main sprite
    // is shown, and is just not displayed.
    if (m_defaultAsset.Load(a_strDefaultPath, m_kind) && !m_asset.GetSprite())
        image.SetSprite(m_defaultAsset.GetSprite());
}

template <class TImage>
void ButtonWidget<TImage>::SetNativeSize() {
    TImage& image = RequireImage();
    // Chosen at compile time: an image kind with its own SetNativeSize uses it, and any other is
    // sized here from its preferred size.
    if constexpr (requires { image.SetNativeSize(); }) {
        image.SetNativeSize();
    } else {
        RectTransform* rect = image.GetRectTransform();
        if (!image.GetOverrideSprite() || !rect)
            return;
        // The size delta is added to the span between the anchors, so they are first collapsed to
        // a point. With anchors from 0 to 1 in a parent 400 wide, a delta of 100 would give 500
        // instead of 100.
        rect->SetAnchorMax(rect->GetAnchorMin());
        rect->SetSizeDelta({image.GetPreferredWidth(), image.GetPreferredHeight()});
        image.SetAllDirty();
    }
}

template <class TImage>
void ButtonWidget<TImage>::SetColor(const std::string& a_color, float a_alpha) {
    TImage& image = RequireImage();
    if (std::optional<Color> color = HtmlColor::Parse(a_color)) {
        color->a = a_alpha;
        image.SetColor(*color);
    }
}

template <class TImage>
void ButtonWidget<TImage>::SetColor(float a_r, float a_g, float a_b, float a_a) {
    // Unlike the string overload, this one ignores a missing image instead of throwing.
    if (TImage* image = m_image.Get())
        image->SetColor({a_r, a_g, a_b, a_a});
}

template <class TImage>
void ButtonWidget<TImage>::EnableMake() {
    // White replaces any tint set through SetColor; the earlier colour is not kept.
    RequireImage().SetColor({1, 1, 1, 1});
    RequireButton().SetEnabled(true);
}

template <class TImage>
void ButtonWidget<TImage>::DisableMake() {
    // Only the colour and the button change: the object stays active and the image's raycast
    // setting is untouched.
    RequireImage().SetColor({1, 1, 1, 0});
    RequireButton().SetEnabled(false);
}

template <class TImage>
void ButtonWidget<TImage>::ChangeImageMaterial(const std::string& a_strPath) {
    RequireImage().SetMaterialPath(a_strPath);
}

template <class TImage>
void ButtonWidget<TImage>::SetImageRaycastTarget(bool a_bStatus) {
    RequireImage().SetRaycastTarget(a_bStatus);
}

// The header declares these two instantiations extern and the member bodies live here, so a
// further image kind needs its own line or its users fail to link.
template class ButtonWidget<UiImage>;
template class ButtonWidget<CircularImage>;

}  // namespace korvane
