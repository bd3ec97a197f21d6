/*
 * Runs an on-screen stick whose knob follows one finger and whose angle goes to a callback.
 * OnPointerDown claims the finger and fixes the origin, OnDrag only stores the latest screen
 * position, and Tick hands it to _DragDeal, which moves the knob and reports. OnPointerUp and
 * ResetJoyStick end the hold and put panel and knob back. Positions are compared in the local
 * space of the widget's image, so screen points pass through _GetPos first. Callbacks may destroy
 * the stick, so code that goes on after one tests a handle to itself.
 */
#include "ui/widgets/GuiJoystick.h"

#include <cmath>

#include "core/Logger.h"
#include "core/RootSettings.h"
#include "core/Utility.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/GuiManager.h"

namespace korvane {
namespace {

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// A held finger re-applies its place at most once per this much frame time.
constexpr float kDragInterval = 0.02f;

UiImage* ImageOf(Transform* a_node) {
    return a_node ? a_node->GetGameObject()->GetComponent<UiImage>() : nullptr;
}

void SetLocalXY(Transform* a_node, Vector2 a_position) {
    // Only x and y change; z is kept so that the node stays at its depth.
    if (a_node)
        a_node->SetLocalPosition({a_position.x, a_position.y, a_node->GetLocalPosition().z});
}

void SetColor(UiImage* a_image, const Color& a_color) {
    if (a_image)
        a_image->SetColor(a_color);
}

}  // namespace

void GuiJoystick::Describe(Type<GuiJoystick>& a_type) {
    a_type.Base<GuiControl>()
        .Field("m_radius", &GuiJoystick::m_radius)
        .Field("m_bHidePanel", &GuiJoystick::m_bHidePanel)
        .Field("m_cancelImage", &GuiJoystick::m_cancelImage)
        .Field("m_skillDetail", &GuiJoystick::m_skillDetail);
}

GuiJoystick::GuiJoystick() = default;
GuiJoystick::~GuiJoystick() = default;

Transform* GuiJoystick::GetPanel() const {
    return m_panel.Get();
}

Transform* GuiJoystick::GetTouch() const {
    return m_touch.Get();
}

void GuiJoystick::Awake() {
    m_panel = GetTransform()->Find("panel");
    m_touch = m_panel ? m_panel->Find("touch") : nullptr;
    // This is the resting place to which a panel that moves with the finger returns on release.
    if (Transform* panel = m_panel.Get())
        m_startPos = {panel->GetLocalPosition().x, panel->GetLocalPosition().y};
    m_image = GetComponent<UiImage>();
    m_touchImage = ImageOf(m_touch.Get());
    m_panelImage = ImageOf(m_panel.Get());
    m_canvasGroup = GetComponent<CanvasGroup>();
    if (CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(0.7f);
        if (m_bHidePanel)
            SetColor(m_panelImage.Get(), kClear);
    }
    UiImage* image = m_image.Get();
    if (!image)
        return;
    // The widget's own image is only the area that takes touches.
    image->SetColor(kClear);
    if (UiImage* cancel = m_cancelImage.Get()) {
        // The cancel area is treated as a circle of half the image's width: 120 wide gives a
        // radius of 60.
        m_cancelRadius = cancel->GetRectTransform()->GetSizeDelta().x / 2;
        cancel->GetGameObject()->SetActive(false);
    }
    SetJoyActive(true);
    image->SetRaycastTarget(true);
    // The knob lies over the touch area, so it must not catch presses meant for the widget's own
    // image.
    if (UiImage* knob = m_touchImage.Get())
        knob->SetRaycastTarget(false);
}

bool GuiJoystick::Initialize(GuiObject* a_object) {
    const bool initialised = GuiControl::Initialize(a_object);
    m_image = GetComponent<UiImage>();
    // A missing image fails the widget even when the base class succeeded, since nothing would
    // then receive touches.
    if (!m_image) {
        Logger::Error("GuiJoystick {0} has no image to take touches", GetGameObject()->GetName());
        return false;
    }
    return initialised;
}

void GuiJoystick::Clear() {
    GuiControl::Clear();
    _ReleaseGrayMaterial();
}

void GuiJoystick::Tick(float a_fElapsed) {
    // An effect's or a sub-screen's callback may destroy this stick at once.
    const Handle<GuiJoystick> self(this);
    GuiControl::Tick(a_fElapsed);
    if (self && m_bDown && m_bDrag && RootSettings::Current().tick > kDragInterval)
        _DragDeal(_GetPos(m_dragPos), false);
}

void GuiJoystick::OnPointerDown(PointerEventData& a_event) {
    // A second finger on a held stick changes nothing.
    if (m_bDown && a_event.pointerId != m_touchID)
        return;
    // The pressed look comes before the active test, so an inactive stick still reacts visibly but
    // claims no finger and reports nothing.
    if (Transform* touch = m_touch.Get())
        touch->SetLocalScale(m_downScale);
    if (CanvasGroup* group = m_canvasGroup.Get())
        group->SetAlpha(1);
    if (m_bHidePanel)
        SetColor(m_panelImage.Get(), kWhite);
    if (!m_bActive)
        return;
    m_touchID = a_event.pointerId;
    m_bDown = true;
    m_bDrag = false;
    // Later offsets are measured from this point, so a press anywhere in the area starts with a
    // centred knob.
    m_touchOrigin = _GetPos(a_event.position);
    if (m_bChangePos)
        _SetPanelPosition(m_touchOrigin);
    // The callback may destroy this stick at once.
    const Handle<GuiJoystick> self(this);
    // State is complete before this call, which announces the press as a stop with angle 0; real
    // angles follow only after a drag.
    if (m_onDragDeal)
        m_onDragDeal(0, true);
    if (self)
        _CollisionCancel({0, 0});
}

void GuiJoystick::OnDrag(PointerEventData& a_event) {
    if (!m_bDown || a_event.pointerId != m_touchID || !m_bActive)
        return;
    m_bDrag = true;
    // Several events between two ticks overwrite one another, so only the newest position is used.
    m_dragPos = a_event.position;
}

void GuiJoystick::OnPointerUp(PointerEventData& a_event) {
    if (m_bDown && a_event.pointerId != m_touchID)
        return;
    if (CanvasGroup* group = m_canvasGroup.Get())
        group->SetAlpha(0.7f);
    if (m_bDown) {
        // The flags are cleared before the callback runs, so code called from it already sees the
        // stick as released.
        m_bDown = false;
        m_bDrag = false;
        // Its callback may destroy this stick at once.
        const Handle<GuiJoystick> self(this);
        // Passing the origin itself makes the offset zero, which centres the knob and sends the
        // stop report.
        _DragDeal(m_touchOrigin, true);
        if (!self)
            return;
        if (m_bChangePos)
            _SetPanelPosition(m_startPos);
        SetLocalXY(m_touch.Get(), {0, 0});
        if (UiImage* cancel = m_cancelImage.Get())
            cancel->GetGameObject()->SetActive(false);
        // White removes a red cancel tint; with m_bHidePanel the clear colour set further down
        // replaces it.
        SetColor(m_panelImage.Get(), kWhite);
    }
    // This part also runs when no finger was held, which gives an inactive or already reset stick
    // its idle look back.
    if (Transform* touch = m_touch.Get())
        touch->SetLocalScale(m_upScale);
    if (m_bHidePanel)
        SetColor(m_panelImage.Get(), kClear);
}

// Ends a hold without waiting for the finger to lift. The later release then finds m_bDown false
// and sends no second stop. The callback comes last, so nothing here touches the stick after it.
void GuiJoystick::ResetJoyStick() {
    if (!m_bDown)
        return;
    m_bDown = false;
    m_bDrag = false;
    if (m_bChangePos)
        _SetPanelPosition(m_startPos);
    if (Transform* touch = m_touch.Get()) {
        SetLocalXY(touch, {0, 0});
        touch->SetLocalScale(m_upScale);
    }
    if (UiImage* cancel = m_cancelImage.Get())
        cancel->GetGameObject()->SetActive(false);
    SetColor(m_panelImage.Get(), kWhite);
    if (m_onDragDeal)
        m_onDragDeal(0, true);
}

Vector2 GuiJoystick::_GetPos(Vector2 a_screenPosition) const {
    const GuiManager* manager = GuiManager::Find();
    const Camera* camera = manager ? manager->GetUiCamera() : nullptr;
    // A canvas laid over the screen is not drawn by the UI camera: its world space is the screen's pixels,
    // as it is without a UI camera.
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (canvas && canvas->GetEffectiveRenderMode() == ERenderMode::ScreenSpaceOverlay)
        camera = nullptr;
    const Vector3 screen{a_screenPosition.x, a_screenPosition.y, 0};
    const Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    const UiImage* image = m_image.Get();
    // The image's transform defines the space; the widget's own transform stands in when there is
    // no image.
    const Transform* space = image ? image->GetTransform() : GetTransform();
    const Vector3 local = space->InverseTransformPoint(world);
    return {local.x, local.y};
}

void GuiJoystick::_DragDeal(Vector2 a_position, bool b_stop) {
    Vector2 offset = a_position - m_touchOrigin;
    if (offset.Magnitude() > m_radius) {
        // Past the rim, either the origin follows the finger or the offset is cut. With radius
        // 100, origin (0, 0) and finger (150, 0), following puts the rim point at (100, 0) and
        // moves the origin to (50, 0); cutting leaves the origin alone. Both give the offset (100,
        // 0).
        if (m_bChangePos && m_bMove) {
            const float theta = std::atan2(offset.y, offset.x);
            const Vector2 rim = m_touchOrigin + Vector2{std::cos(theta), std::sin(theta)} * m_radius;
            m_touchOrigin = m_touchOrigin + (a_position - rim);
            _SetPanelPosition(m_touchOrigin);
            offset = a_position - m_touchOrigin;
        } else {
            offset = offset.Normalized() * m_radius;
        }
    }
    const Vector2 direction = offset.Normalized();
    const float angle = Utility::GetAngle(direction.x, direction.y);
    m_dragOffset = offset;
    SetLocalXY(m_touch.Get(), offset);
    if (!m_onDragDeal)
        return;
    // A stop is reported even at the centre, whereas a zero offset during a drag has no direction
    // and is skipped.
    if (b_stop)
        m_onDragDeal(static_cast<int>(angle), true);
    else if (offset.Magnitude() > 0)
        m_onDragDeal(static_cast<int>(angle), false);
}

void GuiJoystick::_CollisionCancel(Vector2 a_position) {
    UiImage* cancel = m_cancelImage.Get();
    if (!cancel)
        return;
    const Vector3 centre = cancel->GetTransform()->GetLocalPosition();
    // The edge counts as inside: with a radius of 60, a point exactly 60 away gives red.
    const Color color = Vector2::Distance(a_position, {centre.x, centre.y}) <= m_cancelRadius ? kRed : kWhite;
    cancel->SetColor(color);
    SetColor(m_panelImage.Get(), color);
}

void GuiJoystick::SetJoyActive(bool a_active) {
    // The flag is set before the knob is looked up, so a stick without a knob image can still be
    // switched on and off.
    m_bActive = a_active;
    UiImage* knob = m_touchImage.Get();
    if (!knob)
        return;
    // Any grey material held from an earlier call is given back first, so repeated calls do not
    // pile up loads.
    _ReleaseGrayMaterial();
    if (a_active) {
        knob->SetMaterial(nullptr);
        return;
    }
    AssetLoader* loader = AssetLoader::TryCurrent();
    if (!loader)
        return;
    m_touchMaterial = loader->Load(kGrayMaterialPath, MaterialAsset::kAssetKind);
    const MaterialAsset* asset = m_touchMaterial->GetAsset<MaterialAsset>();
    // If the load fails, the knob keeps its present material and the stick stays inactive all the
    // same.
    if (asset)
        knob->SetMaterial(asset->material);
    else
        Logger::Error("GuiJoystick: {0}", m_touchMaterial->GetError());
}

void GuiJoystick::SetSkillDetail(const std::string& a_text) {
    if (Text* detail = m_skillDetail.Get())
        detail->SetText(a_text);
}

void GuiJoystick::RefreshLocalPosition() {
    // Call this after the layout has moved the panel and while no finger holds it; during a hold
    // it could record a place the finger chose.
    if (Transform* panel = m_panel.Get())
        m_startPos = {panel->GetLocalPosition().x, panel->GetLocalPosition().y};
}

void GuiJoystick::_SetPanelPosition(Vector2 a_position) {
    SetLocalXY(m_panel.Get(), a_position);
}

void GuiJoystick::_ReleaseGrayMaterial() {
    if (m_touchMaterial)
        m_touchMaterial->Release();
    // Emptying the pointer makes a second call harmless, as when Clear follows a switch back to
    // active.
    m_touchMaterial.reset();
}

}  // namespace korvane
