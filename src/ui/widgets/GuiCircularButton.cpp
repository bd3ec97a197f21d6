#include "ui/widgets/GuiCircularButton.h"

#include <stdexcept>

#include "core/Logger.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/HtmlColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/CircularImage.h"

namespace korvane {

void GuiCircularButton::Describe(Type<GuiCircularButton>& a_type) {
    a_type.Base<GuiControl>()
        .Field("m_isAnimate", &GuiCircularButton::m_isAnimate)
        .Field("m_audioID", &GuiCircularButton::m_audioID);
}

bool GuiCircularButton::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_button = GetComponent<Button>();
    m_image = GetComponent<CircularImage>();
    m_press.RecordRestScale(*GetTransform());
    if (!m_button || !m_image) {
        Logger::Log("GuiButton加载失败！");
        return false;
    }
    m_button->GetOnClick().AddListener(Callback<void()>::Bind(this, &GuiCircularButton::_OnButtonClicked));
    return true;
}

void GuiCircularButton::Clear() {
    GuiControl::Clear();
    if (Button* button = m_button.Get())
        button->GetOnClick().RemoveAllListeners();
    m_button = nullptr;
    m_image = nullptr;
    m_asset.Release();
    m_defaultAsset.Release();
}

Button* GuiCircularButton::GetButton() const {
    return m_button.Get();
}

CircularImage* GuiCircularButton::GetImage() const {
    return m_image.Get();
}

Button& GuiCircularButton::RequireButton() const {
    Button* button = m_button.Get();
    if (!button)
        throw std::runtime_error("GuiCircularButton " + GetGameObject()->GetName() + " has no button");
    return *button;
}

CircularImage& GuiCircularButton::RequireImage() const {
    CircularImage* image = m_image.Get();
    if (!image)
        throw std::runtime_error("GuiCircularButton " + GetGameObject()->GetName() + " has no circular image");
    return *image;
}

void GuiCircularButton::OnPointerDown(PointerEventData&) {
    m_press.Down(*GetTransform(), m_isAnimate, World::Current().GetTime().GetTime());
}

void GuiCircularButton::OnPointerUp(PointerEventData&) {
    m_press.Up(*GetTransform(), m_isAnimate);
}

void GuiCircularButton::_OnButtonClicked() {
    if (m_onClick)
        m_onClick(this);
}

bool GuiCircularButton::GetInteractable() const {
    return RequireButton().GetInteractable();
}

void GuiCircularButton::SetInteractable(bool a_interactable) {
    RequireButton().SetInteractable(a_interactable);
}

void GuiCircularButton::SetScale(float a_xScale, float a_yScale) {
    GetTransform()->SetLocalScale({a_xScale, a_yScale, 1});
}

void GuiCircularButton::RefreshNormalScale() {
    m_press.RecordRestScale(*GetTransform());
}

void GuiCircularButton::SetSprite(const std::string& a_strPath, bool) {
    CircularImage& image = RequireImage();
    if (m_asset.Load(a_strPath, kTypeName))
        image.SetSprite(m_asset.GetSprite());
}

void GuiCircularButton::SetDefaultSprite(const std::string& a_strDefaultPath) {
    CircularImage& image = RequireImage();
    if (m_defaultAsset.Load(a_strDefaultPath, kTypeName) && !m_asset.IsHeld())
        image.SetSprite(m_defaultAsset.GetSprite());
}

void GuiCircularButton::AddListener(Callback<void()> a_call) {
    UiEvent<>& click = RequireButton().GetOnClick();
    click.RemoveListener(a_call);
    click.AddListener(a_call);
}

void GuiCircularButton::RemoveListener(Callback<void()> a_call) {
    RequireButton().GetOnClick().RemoveListener(a_call);
}

void GuiCircularButton::SetNativeSize() {
    CircularImage& image = RequireImage();
    RectTransform* rect = image.GetRectTransform();
    if (!image.GetOverrideSprite() || !rect)
        return;
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({image.GetPreferredWidth(), image.GetPreferredHeight()});
    image.SetAllDirty();
}

void GuiCircularButton::SetColor(const std::string& a_color, float a_alpha) {
    CircularImage& image = RequireImage();
    if (std::optional<Color> color = HtmlColor::Parse(a_color)) {
        color->a = a_alpha;
        image.SetColor(*color);
    }
}

void GuiCircularButton::SetColor(float a_r, float a_g, float a_b, float a_a) {
    if (CircularImage* image = m_image.Get())
        image->SetColor({a_r, a_g, a_b, a_a});
}

void GuiCircularButton::EnableMake() {
    RequireImage().SetColor({1, 1, 1, 1});
    RequireButton().SetEnabled(true);
}

void GuiCircularButton::DisableMake() {
    RequireImage().SetColor({1, 1, 1, 0});
    RequireButton().SetEnabled(false);
}

void GuiCircularButton::ChangeImageMaterial(const std::string& a_strPath) {
    RequireImage().SetMaterialPath(a_strPath);
}

void GuiCircularButton::SetImageRaycastTarget(bool a_bStatus) {
    RequireImage().SetRaycastTarget(a_bStatus);
}

}  // namespace korvane
