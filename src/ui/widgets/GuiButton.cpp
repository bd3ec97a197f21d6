#include "ui/widgets/GuiButton.h"

#include <stdexcept>

#include "core/AudioManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/scene/World.h"
#include "engine/text/HtmlColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace korvane {

void GuiButton::Describe(Type<GuiButton>& a_type) {
    a_type.Base<GuiControl>().Field("m_isAnimate", &GuiButton::m_isAnimate).Field("m_audioID", &GuiButton::m_audioID);
}

bool GuiButton::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_button = GetComponent<Button>();
    m_image = GetComponent<UiImage>();
    m_press.RecordRestScale(*GetTransform());
    if (!m_button || !m_image) {
        Logger::Log("GuiButton加载失败！");
        return false;
    }
    m_button->GetOnClick().AddListener(Callback<void()>::Bind(this, &GuiButton::_OnButtonClicked));
    return true;
}

void GuiButton::Clear() {
    GuiControl::Clear();
    if (Button* button = m_button.Get())
        button->GetOnClick().RemoveAllListeners();
    m_button = nullptr;
    m_image = nullptr;
    m_asset.Release();
    m_defaultAsset.Release();
}

Button* GuiButton::GetButton() const {
    return m_button.Get();
}

UiImage* GuiButton::GetImage() const {
    return m_image.Get();
}

Button& GuiButton::RequireButton() const {
    Button* button = m_button.Get();
    if (!button)
        throw std::runtime_error("GuiButton " + GetGameObject()->GetName() + " has no button");
    return *button;
}

UiImage& GuiButton::RequireImage() const {
    UiImage* image = m_image.Get();
    if (!image)
        throw std::runtime_error("GuiButton " + GetGameObject()->GetName() + " has no image");
    return *image;
}

void GuiButton::OnPointerDown(PointerEventData&) {
    m_press.Down(*GetTransform(), m_isAnimate, World::Current().GetTime().GetTime());
}

void GuiButton::OnPointerUp(PointerEventData&) {
    m_press.Up(*GetTransform(), m_isAnimate);
}

void GuiButton::_OnButtonClicked() {
    if (m_audioID > 0) {
        const Utility::voiceTableData sound = Utility::GetVoiceTableData(m_audioID);
        if (sound.id > 0 && !sound.path.empty())
            AudioManager::Get()->PlayAudio(sound.path, sound.loop, static_cast<float>(sound.volume) / 100.0f);
    }
    if (m_onClick)
        m_onClick(this);
}

bool GuiButton::GetInteractable() const {
    return RequireButton().GetInteractable();
}

void GuiButton::SetInteractable(bool a_interactable) {
    RequireButton().SetInteractable(a_interactable);
}

void GuiButton::SetScale(float a_xScale, float a_yScale) {
    GetTransform()->SetLocalScale({a_xScale, a_yScale, 1});
}

void GuiButton::RefreshNormalScale() {
    m_press.RecordRestScale(*GetTransform());
}

void GuiButton::AddListener(Callback<void()> a_call) {
    UiEvent<>& click = RequireButton().GetOnClick();
    click.RemoveListener(a_call);
    click.AddListener(a_call);
}

void GuiButton::RemoveListener(Callback<void()> a_call) {
    RequireButton().GetOnClick().RemoveListener(a_call);
}

void GuiButton::SetSprite(const std::string& a_strPath, bool) {
    UiImage& image = RequireImage();
    if (m_asset.Load(a_strPath, kTypeName))
        image.SetSprite(m_asset.GetSprite());
}

void GuiButton::SetDefaultSprite(const std::string& a_strDefaultPath) {
    UiImage& image = RequireImage();
    if (m_defaultAsset.Load(a_strDefaultPath, kTypeName) && !m_asset.GetSprite())
        image.SetSprite(m_defaultAsset.GetSprite());
}

void GuiButton::SetNativeSize() {
    RequireImage().SetNativeSize();
}

void GuiButton::SetColor(const std::string& a_color, float a_alpha) {
    UiImage& image = RequireImage();
    if (std::optional<Color> color = HtmlColor::Parse(a_color)) {
        color->a = a_alpha;
        image.SetColor(*color);
    }
}

void GuiButton::SetColor(float a_r, float a_g, float a_b, float a_a) {
    if (UiImage* image = m_image.Get())
        image->SetColor({a_r, a_g, a_b, a_a});
}

void GuiButton::EnableMake() {
    RequireImage().SetColor({1, 1, 1, 1});
    RequireButton().SetEnabled(true);
}

void GuiButton::DisableMake() {
    RequireImage().SetColor({1, 1, 1, 0});
    RequireButton().SetEnabled(false);
}

void GuiButton::ChangeImageMaterial(const std::string& a_strPath) {
    RequireImage().SetMaterialPath(a_strPath);
}

void GuiButton::SetImageRaycastTarget(bool a_bStatus) {
    RequireImage().SetRaycastTarget(a_bStatus);
}

}  // namespace korvane
