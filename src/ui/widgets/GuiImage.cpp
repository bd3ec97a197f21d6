/*
 * Turns pointer events into a tap or a series of drag steps, and passes picture settings on to the
 * UiImage of the same object. OnPointerDown records the finger and its place, OnDrag and
 * OnPointerUp ignore other fingers, and m_bMove decides at release whether it was a tap. Methods
 * that go through RequireImage throw without an image, while the four-number SetColor and
 * SetMaskEnable do nothing when their component is missing.
 */
#include "ui/widgets/GuiImage.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/text/HtmlColor.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiImage.h"

namespace korvane {

bool GuiImage::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_image = GetComponent<UiImage>();
    return m_image != nullptr;
}

void GuiImage::Clear() {
    GuiControl::Clear();
    m_image = nullptr;
    // The two slots hold their sprites separately, so each needs its own release.
    m_asset.Release();
    m_defaultAsset.Release();
}

UiImage* GuiImage::GetImage() const {
    return m_image.Get();
}

UiImage& GuiImage::RequireImage() const {
    UiImage* image = m_image.Get();
    if (!image)
        throw std::runtime_error("GuiImage " + GetGameObject()->GetName() + " has no image");
    return *image;
}

void GuiImage::OnInitializePotentialDrag(PointerEventData& a_event) {
    // Any movement of a press on the picture itself is a drag and no tap. A press on a button above it
    // keeps the threshold: a finger is never quite still, and the button must still hear its tap.
    if (a_event.pointerPress.Get() == GetGameObject())
        a_event.useDragThreshold = false;
}

void GuiImage::OnPointerDown(PointerEventData& a_event) {
    // There is no test for a finger already down, so a newer press takes over and the older
    // finger's drags and release no longer match.
    m_touchID = a_event.pointerId;
    m_bDown = true;
    m_bMove = false;
    m_origin = a_event.position;
}

void GuiImage::OnDrag(PointerEventData& a_event) {
    if (!m_bDown || a_event.pointerId != m_touchID)
        return;
    m_bMove = true;
    const Vector2 from = m_origin;
    // The origin moves along with each event, so the callback gets steps and not the total: a
    // press at x 100 dragged to 103 and then 110 reports 3 and 7.
    m_origin = a_event.position;
    if (m_onDrag)
        m_onDrag(a_event.position.x - from.x, a_event.position.y - from.y);
}

void GuiImage::OnPointerUp(PointerEventData& a_event) {
    if (!m_bDown || a_event.pointerId != m_touchID)
        return;
    m_bDown = false;
    if (!m_bMove && m_onClick)
        m_onClick(this);
}

float GuiImage::GetFillAmount() const {
    return RequireImage().GetFillAmount();
}

void GuiImage::SetFillAmount(float a_amount) {
    RequireImage().SetFillAmount(a_amount);
}

void GuiImage::ToTargetFillAmount(float a_source, float a_target, float a_duration) {
    UiImage& image = RequireImage();
    // The starting amount is applied at once, so the old fill does not stay visible until the
    // tween's first step.
    image.SetFillAmount(a_source);
    // The tween can outlive the image, so the lambda holds a handle and tests it at each step.
    const Handle<UiImage> target(&image);
    Tweens::Get().Float(
        a_source, a_target, a_duration,
        [target](float a_value) {
            if (UiImage* filling = target.Get())
                filling->SetFillAmount(a_value);
        },
        &image);
}

void GuiImage::SetGuiImageName(const std::string& a_name) {
    GetGameObject()->SetName(a_name);
}

void GuiImage::SetSprite(const std::string& a_strPath, bool) {
    // The image is fetched before the load, so a missing one throws without changing the slot.
    UiImage& image = RequireImage();
    if (m_asset.Load(a_strPath, kTypeName))
        image.SetSprite(m_asset.GetSprite());
}

void GuiImage::SetDefaultSprite(const std::string& a_strDefaultPath) {
    UiImage& image = RequireImage();
    if (m_defaultAsset.Load(a_strDefaultPath, kTypeName))
        image.SetSprite(m_defaultAsset.GetSprite());
}

void GuiImage::SetNativeSize() {
    RequireImage().SetNativeSize();
}

void GuiImage::SetScale(float a_xScale, float a_yScale) {
    GetTransform()->SetLocalScale({a_xScale, a_yScale, 1});
}

void GuiImage::SetMaskEnable(bool a_enable) {
    if (Mask* mask = GetComponent<Mask>())
        mask->SetEnabled(a_enable);
}

void GuiImage::SetColor(float a_r, float a_g, float a_b, float a_a) {
    if (UiImage* image = m_image.Get())
        image->SetColor({a_r, a_g, a_b, a_a});
}

void GuiImage::SetColor(const std::string& a_color, float a_alpha) {
    UiImage& image = RequireImage();
    // Text that does not parse leaves the colour as it was. Otherwise a_alpha replaces whatever
    // alpha the parser produced.
    if (std::optional<Color> color = HtmlColor::Parse(a_color)) {
        color->a = a_alpha;
        image.SetColor(*color);
    }
}

void GuiImage::ChangeImageMaterial(const std::string& a_strPath) {
    RequireImage().SetMaterialPath(a_strPath);
}

void GuiImage::SetImageGray() {
    UiImage& image = RequireImage();
    // The keyword sits on the material, not on the image, so the image is marked dirty afterwards
    // to pick up the change. SetImageDefault reverses this the same way.
    if (const std::shared_ptr<Material>& material = image.GetMaterialForRendering()) {
        material->EnableKeyword("GRAY_COLOR");
        image.SetMaterialDirty();
    }
}

void GuiImage::SetImageDefault() {
    UiImage& image = RequireImage();
    if (const std::shared_ptr<Material>& material = image.GetMaterialForRendering()) {
        material->DisableKeyword("GRAY_COLOR");
        image.SetMaterialDirty();
    }
}

bool GuiImage::GetRaycastTarget() const {
    return RequireImage().GetRaycastTarget();
}

void GuiImage::SetRaycastTarget(bool a_target) {
    RequireImage().SetRaycastTarget(a_target);
}

}  // namespace korvane
