/*
 * Takes a screen through its states. Initialize leads from Invalid to Closed, and Show and Hide
 * move it between closed and open, at once or through a fade whose end the effect player reports
 * back. _SetState enters the name in the scene's fade list as a fade begins and takes it off as
 * that fade completes. Tick drives the effect player, the widgets, the sub-screens and the found
 * screens; without it no fade would end. Showing, hiding and playing can run code that destroys
 * the object, so methods hold a handle to it and test that before using members again.
 */
#include "ui/GuiObject.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/UtilityLookup.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/GuiControl.h"
#include "ui/GuiManager.h"
#include "ui/GuiScene.h"

namespace korvane {

void GuiObject::Describe(Type<GuiObject>& a_type) {
    a_type.Field("ID", &GuiObject::ID)
        .Field("maxChildIndex", &GuiObject::maxChildIndex)
        .Field("needAdapt", &GuiObject::needAdapt)
        .Field("m_guiEffectPlayer", &GuiObject::m_guiEffectPlayer)
        .Field("m_nRefWidth", &GuiObject::m_nRefWidth)
        .Field("m_nRefHeight", &GuiObject::m_nRefHeight);
}

// Works once: in any state but Invalid it returns true and ignores the arguments, even a different
// owner or name. False means that the first hide destroyed the object.
bool GuiObject::Initialize(const std::shared_ptr<GuiScene>& a_owner, const std::string& a_strName, EGuiObjectType type,
                           bool b_nodeCanvas) {
    if (m_guiState != EGuiState::Invalid)
        return true;
    m_objType = type;
    // A Node gets a canvas only on request; the other types are always given one.
    if (type != EGuiObjectType::Node || b_nodeCanvas)
        _SetupCanvas();

    // Widgets below a nested screen object belong to that object.
    m_arrGuiControls.clear();
    for (GuiControl* control : GetGameObject()->GetComponentsInChildren<GuiControl>(true)) {
        if (Utility::GetCompoentInParentEx<GuiObject>(control, true) != this)
            continue;
        control->Initialize(this);
        m_arrGuiControls.emplace_back(control);
    }

    m_animator = GetComponent<Animator>();
    m_guiEffectPlayer.Initialize(GetGameObject());
    // Hiding puts the object's components to sleep, and a script's may destroy it at once.
    const Handle<GuiObject> self(this);
    _SetVisible(false);
    if (!self)
        return false;
    m_strName = a_strName;
    m_owner = a_owner;
    // Until here the state is Invalid, so a Show or Hide called by code that the first hide sets
    // off is logged and ignored.
    _SetState(EGuiState::Closed);
    return true;
}

// Adds a canvas and a raycaster only where the lookup finds none, so those that a template brings
// are kept.
void GuiObject::_SetupCanvas() {
    Canvas* canvas = Utility::FindCompoent<Canvas>(GetGameObject(), "");
    if (!canvas)
        canvas = GetGameObject()->AddComponent<Canvas>();
    if (m_objType == EGuiObjectType::SceneUI)
        canvas->SetRenderMode(ERenderMode::WorldSpace);
    // The screen sorts by an order of its own, which starts at 0 and is later given by
    // SetSortingOrder.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(0);
    m_canvas = canvas;
    GraphicRaycaster* raycaster = Utility::FindCompoent<GraphicRaycaster>(GetGameObject(), "");
    if (!raycaster)
        raycaster = GetGameObject()->AddComponent<GraphicRaycaster>();
    m_raycaster = raycaster;
}

// Lets go of what the object holds but does not close it: its state and visibility stay as they
// were.
void GuiObject::Clear() {
    _LeaveFadeList();
    m_guiEffectPlayer.Clear();
    // Taken out first: a widget's clear may reach back into this object.
    std::vector<Handle<GuiControl>> controls;
    controls.swap(m_arrGuiControls);
    for (const Handle<GuiControl>& control : controls)
        if (GuiControl* alive = control.Get())
            alive->Clear();
    m_subGuis.Clear();
    std::vector<Handle<GuiObject>> found;
    found.swap(m_foundGuis);
    for (const Handle<GuiObject>& object : found)
        if (GuiObject* alive = object.Get())
            alive->Clear();
}

void GuiObject::OnDestroy() {
    // A screen destroyed by other means than its scene must not stay listed as fading.
    _LeaveFadeList();
}

// The flag falls before the scene is told, so Clear, OnDestroy and _SetState can each call this
// and the name is taken off once per listing. A scene that has gone is passed over.
void GuiObject::_LeaveFadeList() {
    if (!m_bFadeListed)
        return;
    m_bFadeListed = false;
    if (const std::shared_ptr<GuiScene> scene = m_owner.lock())
        scene->DeleteFadeInOrOutGuiObject(m_strName);
}

void GuiObject::_SetVisible(bool a_bVisible) {
    // Set first, because SetActive may destroy the object and no member may be written after that.
    m_bVisible = a_bVisible;
    GetGameObject()->SetActive(a_bVisible);
}

void GuiObject::_SetState(EGuiState a_eState) {
    // A fade-in ends in `Opened` and a fade-out in `Closed`; the other ways out of a fade are an
    // open or close at once, which cut it short.
    const bool fadeEnds = (m_guiState == EGuiState::FadeIn && a_eState == EGuiState::Opened) ||
                          (m_guiState == EGuiState::FadeOut && a_eState == EGuiState::Closed);
    m_guiState = a_eState;
    if (a_eState == EGuiState::FadeIn || a_eState == EGuiState::FadeOut) {
        if (const std::shared_ptr<GuiScene> scene = m_owner.lock()) {
            scene->AddFadeInOrOutGuiObject(m_strName);
            m_bFadeListed = true;
        }
    } else if (fadeEnds) {
        _LeaveFadeList();
    }
}

void GuiObject::Show(bool a_bPlayFadeInAnim, FinishedCallback a_onFinished) {
    switch (m_guiState) {
        case EGuiState::Invalid:
            Logger::Log("打开UI:{0}, 状态错误:{1}", m_strName, static_cast<int>(m_guiState));
            return;
        // A screen that is open or opening is only switched back on if its object was made
        // inactive. Its fade is not restarted and `a_onFinished` is not called.
        case EGuiState::FadeIn:
        case EGuiState::Opened:
            if (!GetGameObject()->GetActiveSelf())
                GetGameObject()->SetActive(true);
            return;
        case EGuiState::Closed:
        // A closing screen can be opened again. Starting the fade-in, or opening at once, stops
        // the fade-out, whose finish callback is dropped, so the pending close never happens.
        case EGuiState::FadeOut:
            break;
    }
    // Showing wakes the object's components, and any of them may destroy it at once.
    const Handle<GuiObject> self(this);
    _SetVisible(true);
    if (!self)
        return;
    if (!a_bPlayFadeInAnim) {
        _OpenAtOnce(std::move(a_onFinished));
        return;
    }
    // `a_onFinished` is copied into the lambda and not moved, because a fade that fails to start
    // leaves it to _OpenAtOnce below. The lambda holds a handle, since the object may be gone when
    // the fade ends.
    const bool started =
        m_guiEffectPlayer.PlayFadeInEffect(EDirectorUpdateMode::GameTime, [self, a_onFinished](const std::string&) {
            if (GuiObject* object = self.Get())
                object->_OnOpenFinished(a_onFinished);
        });
    if (!self)
        return;
    if (started) {
        // The player reports an end from its Tick and not from the play call, so FadeIn is in
        // place before _OnOpenFinished can follow.
        _SetState(EGuiState::FadeIn);
        return;
    }
    Logger::Log("打开UI:{0}，播放淡入动画失败", m_strName);
    _OpenAtOnce(std::move(a_onFinished));
}

void GuiObject::_OpenAtOnce(FinishedCallback a_onFinished) {
    // A fade-out under way is cancelled and never completes its close; its cues at the start may
    // destroy this object. The stop poses its first frame; an open screen shows its authored look
    // instead, whatever the last effect left.
    const Handle<GuiObject> self(this);
    m_guiEffectPlayer.StopEffect();
    if (!self)
        return;
    m_guiEffectPlayer.RestoreAuthoredPose();
    _OnOpenFinished(std::move(a_onFinished));
}

// The state changes before the callback runs, so a callback that calls Hide finds an opened screen
// and is obeyed. Nothing follows the callback, as it may destroy the object.
void GuiObject::_OnOpenFinished(FinishedCallback a_onFinished) {
    _SetState(EGuiState::Opened);
    if (a_onFinished)
        a_onFinished();
}

void GuiObject::Hide(bool a_bPlayFadeOutAnim, FinishedCallback a_onFinished) {
    switch (m_guiState) {
        case EGuiState::Invalid:
            Logger::Log("关闭UI:{0}, 状态错误:{1}", m_strName, static_cast<int>(m_guiState));
            return;
        case EGuiState::Closed:
        case EGuiState::FadeOut:
            return;
        case EGuiState::FadeIn:
        case EGuiState::Opened:
            break;
    }
    // Closing at once also serves in the middle of a fade-in: _OnCloseFinished stops the effect,
    // so the open callback of that fade never comes.
    if (!a_bPlayFadeOutAnim) {
        _OnCloseFinished(std::move(a_onFinished));
        return;
    }
    const Handle<GuiObject> self(this);
    const bool started =
        m_guiEffectPlayer.PlayFadeOutEffect(EDirectorUpdateMode::GameTime, [self, a_onFinished](const std::string&) {
            if (GuiObject* object = self.Get())
                object->_OnCloseFinished(a_onFinished);
        });
    if (!self)
        return;
    if (started) {
        _SetState(EGuiState::FadeOut);
        return;
    }
    // Reached when there is no valid fade-out or the object is inactive in the hierarchy, for
    // instance below a hidden parent. Closing at once keeps the screen from staying open for want
    // of an animation.
    Logger::Log("关闭UI:{0}，播放淡出动画失败", m_strName);
    _OnCloseFinished(std::move(a_onFinished));
}

void GuiObject::_OnCloseFinished(FinishedCallback a_onFinished) {
    // Hiding puts the object's components to sleep, and any of them may destroy it at once.
    const Handle<GuiObject> self(this);
    _SetVisible(false);
    if (!self)
        return;
    // Closed is set before the effect is stopped, so an event or stop callback that calls
    // PlayEffect on this screen is ignored.
    _SetState(EGuiState::Closed);
    // After a fade-out that ran to its end no effect is current and this does nothing; it matters
    // when the screen is closed at once.
    m_guiEffectPlayer.StopEffect();
    if (!self)
        return;
    // Closed as authored, so that opening it again at once shows it as it was made.
    m_guiEffectPlayer.RestoreAuthoredPose();
    if (a_onFinished)
        a_onFinished();
}

// Only an opened screen plays named effects. Starting one during a fade would stop the fade and
// drop the callback that completes the opening or closing.
void GuiObject::PlayEffect(const std::string& a_strEffectName, EffectCallback a_func, EDirectorWrapMode a_eWrapMode,
                           EDirectorUpdateMode a_eUpdateMode) {
    if (m_guiState != EGuiState::Opened)
        return;
    const Handle<GuiObject> self(this);
    // The handle is resolved when the effect ends, so `a_func` gets null for the object if the
    // screen has gone by then.
    m_guiEffectPlayer.PlayEffect(a_strEffectName, a_eWrapMode, a_eUpdateMode, [self, a_func](const std::string&) {
        if (a_func)
            a_func(self.Get(), 0, 0);
    });
}

void GuiObject::PlaybackEffect(const std::string& a_strEffectName, EffectCallback a_func) {
    if (m_guiState != EGuiState::Opened)
        return;
    const Handle<GuiObject> self(this);
    m_guiEffectPlayer.PlaybackEffect(a_strEffectName, [self, a_func](const std::string&) {
        if (a_func)
            a_func(self.Get(), 0, 0);
    });
}

void GuiObject::StopEffect() {
    m_guiEffectPlayer.StopEffect();
}

void GuiObject::StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime) {
    m_guiEffectPlayer.StopEffectForTime(a_strEffectName, a_dStopTime);
}

// Layers and open orders apply to the UI type alone; on other types this and the methods that
// order screens below do nothing.
void GuiObject::SetOpenLayer(EGuiLayer a_eGuiLayer) {
    if (m_objType != EGuiObjectType::UI)
        return;
    m_eGuiLayer = a_eGuiLayer;
    SetSortingOrder(_CalculateSortingOrder());
}

// Takes 1 up to, but not including, `ms_nMaxOpenOrder`. Anything else is logged and the old order
// stays.
void GuiObject::SetOpenOrder(int a_nOrder) {
    if (m_objType != EGuiObjectType::UI)
        return;
    if (a_nOrder < 1 || a_nOrder >= ms_nMaxOpenOrder) {
        Logger::Log("设置UI打开顺序，错误！顺序：{0}", a_nOrder);
        return;
    }
    m_nOpenOrder = a_nOrder;
    SetSortingOrder(_CalculateSortingOrder());
}

// Takes the number above the highest in the layer over all scenes: 6 when the highest is 5, and 1
// when no order is in use. Once that number reaches the limit, the layer is renumbered from 1 to
// close the gaps, and the number is worked out again from the new highest.
void GuiObject::MoveToFront() {
    if (m_objType != EGuiObjectType::UI)
        return;
    GuiManager* manager = GuiManager::Get();
    int order = manager->GetMaxOrderInLayer(m_eGuiLayer) + 1;
    if (order >= ms_nMaxOpenOrder) {
        manager->ResetOrderInLayer(m_eGuiLayer, 1);
        order = manager->GetMaxOrderInLayer(m_eGuiLayer) + 1;
    }
    SetOpenOrder(order);
}

void GuiObject::MoveToFront(EGuiLayer a_eGuiLayer) {
    if (m_objType != EGuiObjectType::UI)
        return;
    // Set directly and not through SetOpenLayer, because SetOpenOrder works out the sorting order
    // again at the end of the move.
    m_eGuiLayer = a_eGuiLayer;
    MoveToFront();
}

// The widgets are told as well, so that they keep step with the screen's canvas.
void GuiObject::SetSortingOrder(int a_nOrder) {
    if (Canvas* canvas = m_canvas.Get())
        canvas->SetSortingOrder(a_nOrder);
    for (std::size_t i = 0; i < m_arrGuiControls.size(); ++i)
        if (GuiControl* control = m_arrGuiControls[i].Get())
            control->SetSortingOrder(a_nOrder);
}

int GuiObject::GetSortingOrderValue() const {
    const Canvas* canvas = m_canvas.Get();
    return canvas ? canvas->GetSortingOrder() : 0;
}

// Moves the canvas alone. The widgets keep the order they were last given, and `m_nOpenOrder` does
// not change.
void GuiObject::SetSortingOrderValue(int a_nOrder) {
    if (Canvas* canvas = m_canvas.Get())
        canvas->SetSortingOrder(a_nOrder);
}

// Among widgets that share an ID, the first one collected wins. Handles of destroyed widgets give
// null and are skipped.
GuiControl* GuiObject::GetControl(int a_nID) const {
    for (const Handle<GuiControl>& control : m_arrGuiControls)
        if (GuiControl* alive = control.Get(); alive && alive->GetID() == a_nID)
            return alive;
    return nullptr;
}

std::vector<GuiControl*> GuiObject::GetControls() const {
    std::vector<GuiControl*> controls;
    for (const Handle<GuiControl>& control : m_arrGuiControls)
        if (GuiControl* alive = control.Get())
            controls.push_back(alive);
    return controls;
}

// The new screen is kept in `m_subGuis`, through which Tick and Clear reach it. It gets the same
// scene as this object, or null if that scene has gone.
GuiObject* GuiObject::CreateSubGui(const std::string& a_strPath, const std::string& a_strName, bool b_nodeCanvas) {
    return m_subGuis.Create(a_strPath, a_strName, *GetTransform(), m_owner.lock(), b_nodeCanvas);
}

// Adopts a screen that already stands in the hierarchy: it is set up as a UI screen and opened
// without a fade. Finding it again skips the set-up and does not list it twice. The result is null
// when there is no such child, when the child has no GuiObject, or when waking it destroys it.
GuiObject* GuiObject::FindGuiObjectByName(const std::string& a_strName) {
    const Transform* child = GetTransform()->Find(a_strName);
    GuiObject* object = child ? child->GetGameObject()->GetComponent<GuiObject>() : nullptr;
    if (!object)
        return nullptr;
    const Handle<GuiObject> found(object);
    // Its scene does not list it, so no one else ticks it: its fades would never end.
    if (object != this && std::find(m_foundGuis.begin(), m_foundGuis.end(), found) == m_foundGuis.end())
        m_foundGuis.push_back(found);
    // Setting it up and showing it wake its components, and a script among them may destroy it.
    object->Initialize(m_owner.lock(), a_strName, EGuiObjectType::UI, false);
    if (GuiObject* alive = found.Get())
        alive->Show(false, nullptr);
    return found.Get();
}

// Depth is not kept: local z becomes 0 whatever it was.
void GuiObject::SetPosition(float a_x, float a_y) {
    GetTransform()->SetLocalPosition({a_x, a_y, 0});
}

void GuiObject::SetWorldPosition(float a_x, float a_y, float a_z) {
    GetTransform()->SetPosition({a_x, a_y, a_z});
}

Vector3 GuiObject::GetLocalInObjectForWorld(float a_x, float a_y) const {
    return GetTransform()->InverseTransformPoint({a_x, a_y, 0});
}

void GuiObject::SetScale(float a_xScale, float a_yScale) {
    GetTransform()->SetLocalScale({a_xScale, a_yScale, 1});
}

// Null when the object has a plain transform; the size, offset and anchor setters then do nothing.
RectTransform* GuiObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void GuiObject::SetSize(float a_width, float a_height) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetSizeDelta({a_width, a_height});
}

void GuiObject::SetPreferredSize(float a_preferredWidth, float a_preferredHeight) {
    if (LayoutElement* element = GetComponent<LayoutElement>()) {
        element->SetPreferredWidth(a_preferredWidth);
        element->SetPreferredHeight(a_preferredHeight);
    }
}

void GuiObject::SetOffsetMin(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetOffsetMin({a_x, a_y});
}

void GuiObject::SetOffsetMax(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetOffsetMax({a_x, a_y});
}

void GuiObject::SetAnchorMin(float a_x, float a_y) {
    RectTransform* rect = GetRectTransform();
    const float width = static_cast<float>(Camera::GetScreenSize().x);
    // A screen width of 0 would make the division meaningless, so the anchor then stays as it is.
    if (rect && width > 0)
        rect->SetAnchorMin({a_x / width, a_y / width});
}

// `a_x` is an inset from the right edge: on a screen 1000 pixels wide, 100 puts the right anchor
// at 0.9. The top anchor is fixed at 1.
void GuiObject::SetAnchorMax(float a_x, float) {
    RectTransform* rect = GetRectTransform();
    const float width = static_cast<float>(Camera::GetScreenSize().x);
    if (rect && width > 0)
        rect->SetAnchorMax({1 - a_x / width, 1});
}

void GuiObject::UpdateCanvasGroup(float a_alpha) {
    if (CanvasGroup* group = GetComponent<CanvasGroup>())
        group->SetAlpha(a_alpha);
}

void GuiObject::PlayAnimation(const std::string& a_animate, float a_speed) {
    if (Animator* animator = m_animator.Get()) {
        animator->Play(a_animate);
        // A step of zero applies the state just chosen without moving time, so the old pose does
        // not stay up until the next update.
        animator->Update(0);
        animator->SetSpeed(a_speed);
    }
}

void GuiObject::SetAsFirstSibling() {
    GetTransform()->SetAsFirstSibling();
}

void GuiObject::SetAsLastSibling() {
    GetTransform()->SetAsLastSibling();
}

int GuiObject::GetSiblingIndex() const {
    return GetTransform()->GetSiblingIndex();
}

Rect GuiObject::GetRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

GuiControl* GuiObject::GetParentControl() const {
    return m_parentControl.Get();
}

void GuiObject::SetParentControl(GuiControl* a_control) {
    m_parentControl = a_control;
}

Canvas* GuiObject::GetCanvas() const {
    return m_canvas.Get();
}

// The state is tested only on entry. Nothing below a closed screen advances, but when a fade-out
// ends in this very tick, the widgets that are not closed still get their turn.
void GuiObject::Tick(float a_fElapsed) {
    if (m_guiState == EGuiState::Invalid || m_guiState == EGuiState::Closed)
        return;
    // Any callback below may hide, clear or destroy this object: each step checks it is still there.
    const Handle<GuiObject> self(this);
    m_guiEffectPlayer.Tick(a_fElapsed);
    // The size is read again at each step because a widget's tick may clear the list, and `self`
    // is tested before it so that the list of a destroyed object is never read.
    for (std::size_t i = 0; self && i < m_arrGuiControls.size(); ++i) {
        GuiControl* control = m_arrGuiControls[i].Get();
        if (!control || control->IsDestroying())
            continue;
        const EGuiState state = control->GetGuiState();
        if (state != EGuiState::Closed && state != EGuiState::Invalid)
            control->Tick(a_fElapsed);
    }
    if (self)
        m_subGuis.Tick(a_fElapsed);
    // By index and through handles: a found screen's callback may find more, or take this one away.
    for (std::size_t i = 0; self && i < m_foundGuis.size(); ++i)
        if (GuiObject* found = m_foundGuis[i].Get(); found && !found->IsDestroying())
            found->Tick(a_fElapsed);
}

}  // namespace korvane
