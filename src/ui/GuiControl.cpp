/*
 * Runs a widget's show state, its timeline effects, its sub-screens and a set of layout helpers.
 * Initialize has to succeed first, because Show and Hide only log while the state is Invalid.
 * After that they move the state between Closed, FadeIn, Opened and FadeOut, either at once or
 * when the effect player reports that a fade has ended. Show, Hide, StopEffect and Tick hold a
 * handle to the widget and test it after calls that may destroy it, so members must not be touched
 * before that test.
 */
#include "ui/GuiControl.h"

#include "core/Logger.h"
#include "core/UserData.h"
#include "core/UtilityLookup.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"

namespace korvane {

namespace {

// Scripts pass the ease by number; one outside the list takes the default curve.
EEase EaseOf(int a_easeType) {
    // InOutFlash is the highest number accepted, so an ease placed after it in the enum falls back
    // to Unset until this bound is moved.
    return a_easeType >= 0 && a_easeType <= static_cast<int>(EEase::InOutFlash) ? static_cast<EEase>(a_easeType)
                                                                                : EEase::Unset;
}

}  // namespace

// The method bound as RegistEffectPlayerEvent is _ReceiveEffectEvent, which unpacks the argument
// and then calls the public method of that name.
void GuiControl::Describe(Type<GuiControl>& a_type) {
    a_type.Field("m_guiEffectPlayer", &GuiControl::m_guiEffectPlayer)
        .Field("m_nSortingOrderOffset", &GuiControl::m_nSortingOrderOffset)
        .Field("m_isHaveCanvas", &GuiControl::m_isHaveCanvas)
        .Field("m_nID", &GuiControl::m_nID)
        .Method("RegistEffectPlayerEvent", &GuiControl::_ReceiveEffectEvent);
}

void GuiControl::SetSortingOrderOffset(int a_nOffset) {
    m_nSortingOrderOffset = a_nOffset;
    // Adds to the stored base order, so offset and order may be set in either sequence: order 100
    // and offset 5 put the canvas at 105 both ways.
    if (Canvas* canvas = m_canvas.Get(); canvas && m_isHaveCanvas)
        canvas->SetSortingOrder(a_nOffset + m_nSortingOrder);
}

void GuiControl::InitializeCanvas() {
    GameObject* object = GetGameObject();
    if (m_isHaveCanvas) {
        Canvas* canvas = Utility::FindCompoent<Canvas>(object, "");
        if (!canvas) {
            canvas = object->AddComponent<Canvas>();
            // Lets the new canvas sort by its own order instead of its parent's. A canvas that was
            // already on the object keeps its own setting.
            canvas->SetOverrideSorting(true);
        }
        m_canvas = canvas;
        GraphicRaycaster* raycaster = Utility::FindCompoent<GraphicRaycaster>(object, "");
        m_raycaster = raycaster ? raycaster : object->AddComponent<GraphicRaycaster>();
        return;
    }
    // The raycaster first: it stands on the canvas.
    if (GraphicRaycaster* raycaster = Utility::FindCompoent<GraphicRaycaster>(object, ""))
        DestroyImmediate(raycaster);
    if (Canvas* canvas = Utility::FindCompoent<Canvas>(object, ""))
        DestroyImmediate(canvas);
    m_canvas = nullptr;
    m_raycaster = nullptr;
}

bool GuiControl::Initialize(GuiObject* a_object) {
    if (m_isInit || !GetGameObject() || GetGameObject()->IsDestroying() || !a_object)
        return false;
    m_guiObject = a_object;
    m_guiState = EGuiState::Invalid;
    InitializeCanvas();
    // The values are copied once, so later changes to the component do not reach the widget.
    if (const UserData* data = GetComponent<UserData>()) {
        userDataInt = data->userDataInt;
        userDataFloat = data->userDataFloat;
        userDataString = data->userDataString;
    }
    m_guiEffectPlayer.Initialize(GetGameObject());
    // The starting state is read from the object: inactive means Closed, active with an effect
    // running means FadeIn, otherwise Opened. It has to follow the player's Initialize, since
    // IsPlaying is asked here.
    if (!GetGameObject()->GetActiveSelf())
        m_guiState = EGuiState::Closed;
    else
        m_guiState = m_guiEffectPlayer.IsPlaying() ? EGuiState::FadeIn : EGuiState::Opened;
    m_isInit = true;
    // Looked up only here, so a layout group added later is not seen by SetVerTicalLayout or
    // SetVerticalLayoutAligment.
    m_verticalLayout = GetComponent<VerticalLayoutGroup>();
    return true;
}

// The initialised flag stays set, so a later Initialize still returns false.
void GuiControl::Clear() {
    m_guiEffectPlayer.Clear();
    m_subGuis.Clear();
}

void GuiControl::OnDestroy() {
    // Releases the callback with whatever it captured; an event that arrives afterwards is dropped
    // by the test in RegistEffectPlayerEvent.
    m_onRegistEffectPlayerEvent = nullptr;
}

void GuiControl::Tick(float a_fElapsed) {
    const Handle<GuiControl> self(this);
    m_guiEffectPlayer.Tick(a_fElapsed);
    // An effect that ends during this tick may run a callback that destroys the widget, and
    // m_subGuis would go with it.
    if (self)
        m_subGuis.Tick(a_fElapsed);
}

void GuiControl::SetSortingOrder(int a_nOrder) {
    // Kept without the offset, because GetSortingOrder and the canvas update add it on each use;
    // storing the sum would count it twice.
    m_nSortingOrder = a_nOrder;
    m_subGuis.SetSortingOrder(a_nOrder);
    if (Canvas* canvas = m_canvas.Get(); canvas && m_isHaveCanvas)
        canvas->SetSortingOrder(a_nOrder + GetSortingOrderOffset());
}

void GuiControl::Show(bool a_bPlayFadeInAnim, FinishedCallback a_onFinished) {
    if (!GetGameObject() || GetGameObject()->IsDestroying())
        return;
    switch (m_guiState) {
        case EGuiState::Invalid: {
            const GuiObject* owner = m_guiObject.Get();
            Logger::Log("{2} 打开控件:{0}，状态错误:{1}", m_nID, static_cast<int>(m_guiState),
                        owner ? owner->GetName() : std::string());
            return;
        }
        // Already open or on its way: nothing restarts, and a_onFinished is dropped without being
        // run.
        case EGuiState::FadeIn:
        case EGuiState::Opened:
            return;
        case EGuiState::Closed:
        case EGuiState::FadeOut:
            break;
    }
    // Showing wakes the object's components, and any of them may destroy this widget at once.
    const Handle<GuiControl> self(this);
    GetGameObject()->SetActive(true);
    if (!self)
        return;
    if (a_bPlayFadeInAnim) {
        const bool started =
            m_guiEffectPlayer.PlayFadeInEffect(EDirectorUpdateMode::GameTime, [self, a_onFinished](const std::string&) {
                // The lambda holds a handle rather than the raw pointer, so a finish that comes
                // after the widget is gone does nothing, and the caller's callback is not run
                // either.
                if (GuiControl* control = self.Get())
                    control->_OnOpenFinished(a_onFinished);
            });
        if (!self)
            return;
        // A started fade leaves the state at FadeIn until _OnOpenFinished. If no fade could be
        // started, the widget opens at once below.
        if (started) {
            m_guiState = EGuiState::FadeIn;
            return;
        }
    }
    // Show may arrive in the middle of a fade-out, which has to be stopped before the widget
    // counts as open.
    m_guiEffectPlayer.StopEffect();
    if (!self)
        return;
    // Open at once with its authored look, not the first frame the stop posed nor a fade-out's last.
    m_guiEffectPlayer.RestoreAuthoredPose();
    m_guiState = EGuiState::Opened;
    if (a_onFinished)
        a_onFinished();
}

void GuiControl::_OnOpenFinished(FinishedCallback a_onFinished) {
    // The state comes before the callback, because the callback may call Hide, and writing Opened
    // afterwards would overwrite the state Hide has set.
    m_guiState = EGuiState::Opened;
    if (a_onFinished)
        a_onFinished();
}

void GuiControl::Hide(bool a_bPlayFadeOutAnim, FinishedCallback a_onFinished) {
    switch (m_guiState) {
        case EGuiState::Invalid: {
            const GuiObject* owner = m_guiObject.Get();
            Logger::Log("{2} 关闭控件:{0}，状态错误:{1}", m_nID, static_cast<int>(m_guiState),
                        owner ? owner->GetName() : std::string());
            return;
        }
        // Already closed or closing: a_onFinished is dropped here as well.
        case EGuiState::Closed:
        case EGuiState::FadeOut:
            return;
        case EGuiState::FadeIn:
        case EGuiState::Opened:
            break;
    }
    const Handle<GuiControl> self(this);
    if (a_bPlayFadeOutAnim) {
        const bool started = m_guiEffectPlayer.PlayFadeOutEffect(EDirectorUpdateMode::GameTime,
                                                                 [self, a_onFinished](const std::string&) {
                                                                     if (GuiControl* control = self.Get())
                                                                         control->_OnCloseFinished(a_onFinished);
                                                                 });
        if (!self)
            return;
        // The object stays active while it fades; _OnCloseFinished deactivates it at the end.
        if (started) {
            m_guiState = EGuiState::FadeOut;
            return;
        }
    }
    m_guiEffectPlayer.StopEffect();
    if (!self)
        return;
    m_guiEffectPlayer.RestoreAuthoredPose();
    // The path without a fade ends in the same method as the animated one, so deactivation, state
    // and callback follow the same order in both.
    _OnCloseFinished(std::move(a_onFinished));
}

void GuiControl::_OnCloseFinished(FinishedCallback a_onFinished) {
    const Handle<GuiControl> self(this);
    // Deactivating can run component code that destroys the widget. In that case neither the state
    // nor the callback is touched.
    GetGameObject()->SetActive(false);
    if (!self)
        return;
    m_guiState = EGuiState::Closed;
    if (a_onFinished)
        a_onFinished();
}

void GuiControl::GuiGameSetActive(bool a_bActive) {
    // An Opened widget switched off this way still counts as Opened, so Show returns early and
    // does not wake it; use this method again to turn it back on.
    GetGameObject()->SetActive(a_bActive);
}

void GuiControl::PlayEffect(const std::string& a_strEffectName, FinishedCallback a_func, EDirectorWrapMode a_eWrapMode,
                            EDirectorUpdateMode a_eUpdateMode) {
    // The player passes a string to its callback, which the wrapper drops, and a_func may be
    // empty. The show state is not changed by the effect.
    m_guiEffectPlayer.PlayEffect(a_strEffectName, a_eWrapMode, a_eUpdateMode, [a_func](const std::string&) {
        if (a_func)
            a_func();
    });
}

void GuiControl::PlaybackEffect(const std::string& a_strEffectName, FinishedCallback a_func) {
    m_guiEffectPlayer.PlaybackEffect(a_strEffectName, [a_func](const std::string&) {
        if (a_func)
            a_func();
    });
}

void GuiControl::StopEffect() {
    const Handle<GuiControl> self(this);
    m_guiEffectPlayer.StopEffect();
    if (!self)
        return;
    // The state is read after the stop, so only a fade still pending is settled; Opened, Closed
    // and Invalid stay as they are.
    if (m_guiState == EGuiState::FadeOut)
        m_guiState = EGuiState::Closed;
    else if (m_guiState == EGuiState::FadeIn)
        m_guiState = EGuiState::Opened;
}

void GuiControl::StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime) {
    m_guiEffectPlayer.StopEffectForTime(a_strEffectName, a_dStopTime);
}

void GuiControl::PauseEffect() {
    m_guiEffectPlayer.PauseEffect();
}

void GuiControl::ResumeEffect() {
    m_guiEffectPlayer.ResumeEffect();
}

void GuiControl::RebuildGraph() {
    m_guiEffectPlayer.RebuildGraph();
}

void GuiControl::FinishEffect() {
    m_guiEffectPlayer.FinishEffect();
}

bool GuiControl::IsPlaying() const {
    return m_guiEffectPlayer.IsPlaying();
}

void GuiControl::RegistEffectPlayerEvent(const std::string& a_strEvent) {
    if (m_onRegistEffectPlayerEvent)
        m_onRegistEffectPlayerEvent(a_strEvent);
}

void GuiControl::_ReceiveEffectEvent(const FieldValue& a_argument) {
    // An argument that is not a string still raises the event, with an empty string.
    RegistEffectPlayerEvent(a_argument.Is<std::string>() ? a_argument.AsString() : std::string());
}

GuiObject* GuiControl::CreateSubGui(const std::string& a_strPath, const std::string& a_strName, bool b_nodeCanvas) {
    const std::string& key = SubGuiSet::KeyOf(a_strPath, a_strName);
    // A sub-screen that already has this key is returned as it is, so b_nodeCanvas has no effect
    // on it. Separate items need separate keys.
    if (GuiObject* existing = m_subGuis.Find(key))
        return existing;
    const GuiObject* owner = m_guiObject.Get();
    // The owner may be gone or unset, in which case the sub-screen is created with a null scene.
    GuiObject* object =
        m_subGuis.Create(a_strPath, a_strName, *GetTransform(), owner ? owner->GetOwnerScene() : nullptr, b_nodeCanvas);
    if (!object)
        return nullptr;
    // Handed over now, since any earlier SetSortingOrder on this widget ran before the sub-screen
    // existed.
    object->SetSortingOrder(GetSortingOrder());
    object->SetParentControl(this);
    return object;
}

void GuiControl::DestroySubGui(const std::string& a_strSubGuiName) {
    m_subGuis.Destroy(a_strSubGuiName);
}

GuiObject* GuiControl::GetChildGuiObj(int a_idx, const std::string& a_path, const std::string& a_strName) {
    // With 3 children, index 3 reads GetChild(2), while 4 or more goes to CreateSubGui. However
    // large the index, one call makes at most one sub-screen, so a list should be filled in
    // ascending order with a distinct key for each item.
    if (GetTransform()->GetChildCount() < a_idx)
        return CreateSubGui(a_path, a_strName, false);
    const Transform* child = GetTransform()->GetChild(a_idx - 1);
    // Null as well when the child carries no GuiObject, so callers have to test the result.
    return child ? child->GetGameObject()->GetComponent<GuiObject>() : nullptr;
}

void GuiControl::ResetChildGuiObj() {
    // Iterates over a copy, so component code that adds or reorders children on deactivation does
    // not disturb the loop. The children stay attached, and GetChildGuiObj can hand them out
    // again, but it does not reactivate them.
    const std::vector<Transform*> children = GetTransform()->GetChildren();
    for (Transform* child : children)
        child->GetGameObject()->SetActive(false);
}

void GuiControl::ChangeSubGuiParent(const std::string& a_strSubGuiName, GuiControl* a_newParent) {
    if (!a_newParent || a_newParent == this)
        return;
    SubGuiSet::SubGui record;
    // An unknown name leaves both widgets unchanged.
    if (!m_subGuis.Take(a_strSubGuiName, record))
        return;
    // Fetched before the record is moved into the new parent's set, because the moved-from record
    // can no longer be relied on.
    GuiObject* object = record.guiObject.Get();
    a_newParent->m_subGuis.Put(a_strSubGuiName, std::move(record));
    if (object) {
        // False keeps the local placement, so the object takes the same place relative to its new
        // parent instead of staying put in the world.
        object->GetTransform()->SetParent(a_newParent->GetTransform(), false);
        object->SetSortingOrder(a_newParent->GetSortingOrder());
    }
}

RectTransform* GuiControl::GetRectTransform() const {
    // Null on a plain Transform. The setters built on this then do nothing, and GetRect and
    // GetSize return zeros.
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect GuiControl::GetRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void GuiControl::SetPosition(float a_x, float a_y) {
    // Z is set to 0, so any depth the widget had is lost.
    GetTransform()->SetLocalPosition({a_x, a_y, 0});
}

void GuiControl::SetRtPosition(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetLocalPosition({a_x, a_y, 0});
}

void GuiControl::SetWorldPosition(float a_x, float a_y, float a_z) {
    GetTransform()->SetPosition({a_x, a_y, a_z});
}

void GuiControl::SetAnchorPosition(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetAnchoredPosition({a_x, a_y});
}

void GuiControl::SetAnchorPositionY(float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, a_y});
}

void GuiControl::SetOffsetMin(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetOffsetMin({a_x, a_y});
}

void GuiControl::SetOffsetMax(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetOffsetMax({a_x, a_y});
}

void GuiControl::SetSize(float a_width, float a_height) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetSizeDelta({a_width, a_height});
}

std::pair<float, float> GuiControl::GetSize(bool a_isAnchor) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return {0.0f, 0.0f};
    if (a_isAnchor) {
        const Rect area = rect->GetRect();
        return {area.width, area.height};
    }
    const Vector2 size = rect->GetSizeDelta();
    return {size.x, size.y};
}

void GuiControl::SetPivot(float a_x, float a_y) {
    if (RectTransform* rect = GetRectTransform())
        rect->SetPivot({a_x, a_y});
}

void GuiControl::SetRotation(float a_x, float a_y, float a_z) {
    GetTransform()->SetLocalEulerAngles({a_x, a_y, a_z});
}

void GuiControl::SetLocalScale(float a_x, float a_y, float a_z) {
    GetTransform()->SetLocalScale({a_x, a_y, a_z});
}

Vector3 GuiControl::GetLocalPositionFromWorld(float a_x, float a_y) const {
    // The point is taken on the world plane z = 0.
    return GetTransform()->InverseTransformPoint({a_x, a_y, 0});
}

Vector3 GuiControl::GetScreenPosition() {
    const GuiManager* manager = GuiManager::Find();
    GameObject* root = manager ? manager->GetUIRoot() : nullptr;
    // Without a manager or a UI root the result is the plain world position, which is in a
    // different space from the usual one.
    if (!root)
        return GetTransform()->GetPosition();
    m_rect = dynamic_cast<RectTransform*>(root->GetTransform());
    // The root's own point is its local origin, so this is the offset in the root's space.
    return root->GetTransform()->InverseTransformPoint(GetTransform()->GetPosition());
}

float GuiControl::ScreenPositionX() {
    // Each axis getter repeats the whole conversion, so call GetScreenPosition once when both
    // values are needed.
    return GetScreenPosition().x;
}

float GuiControl::ScreenPositionY() {
    return GetScreenPosition().y;
}

void GuiControl::SetParentInfo(RectTransform* a_tr) {
    if (!a_tr)
        return;
    // The zero position survives the reparenting because SetParent with false keeps local values,
    // which puts a_tr at this widget's local origin.
    a_tr->SetLocalPosition({0, 0, 0});
    a_tr->SetParent(GetTransform(), false);
}

void GuiControl::SetCanvasAlpha(float a_alpha) {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(a_alpha);
}

void GuiControl::SetContentSizeFitter(bool a_isVertical, bool a_isFit) {
    ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
    // Unlike SetCanvasAlpha, this adds no component: without a fitter the call has no effect.
    if (!fitter)
        return;
    const EFitMode mode = a_isFit ? EFitMode::PreferredSize : EFitMode::Unconstrained;
    if (a_isVertical)
        fitter->SetVerticalFit(mode);
    else
        fitter->SetHorizontalFit(mode);
}

void GuiControl::SetGridLayoutGroupSize(float a_x, float a_y) {
    if (GridLayoutGroup* grid = GetComponent<GridLayoutGroup>())
        grid->SetCellSize({a_x, a_y});
}

void GuiControl::SetVerTicalLayout(bool a_childContrlSize) {
    if (VerticalLayoutGroup* layout = m_verticalLayout.Get())
        layout->SetChildControlWidth(a_childContrlSize);
}

void GuiControl::SetVerticalLayoutAligment(int a_anchor) {
    VerticalLayoutGroup* layout = m_verticalLayout.Get();
    // The range is tested before the cast, so a number outside 0 to 8 keeps the current alignment.
    if (layout && a_anchor >= 0 && a_anchor <= 8)
        layout->SetChildAlignment(static_cast<ETextAnchor>(a_anchor));
}

void GuiControl::ForceRebuildLayoutImmediate() {
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void GuiControl::ToTargetPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func, int a_easeType) {
    // The target z is 0, so depth is eased there too. This tween is local and not stored in the
    // tween member, which belongs to the anchored move.
    Tween move = Tweens::Get().Move(*GetTransform(), {a_x, a_y, 0}, a_duration).SetEase(EaseOf(a_easeType));
    if (a_func)
        move.OnComplete(a_func);
}

void GuiControl::ToTargetLocalPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func,
                                       int a_easeType) {
    Tween move = Tweens::Get().LocalMove(*GetTransform(), {a_x, a_y, 0}, a_duration).SetEase(EaseOf(a_easeType));
    if (a_func)
        move.OnComplete(a_func);
}

void GuiControl::ToTargetAnchoredPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func,
                                          int a_easeType) {
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    // The start is captured at the call, so the path does not adapt if something else moves the
    // widget meanwhile.
    const Vector2 from = rect->GetAnchoredPosition();
    const Vector2 to{a_x, a_y};
    // A handle, so that a step running after the transform is destroyed writes nothing.
    const Handle<RectTransform> target(rect);
    // One progress value from 0 to 1 drives both axes. Going from x 100 to 300, a progress of 0.25
    // gives 100 + 200 * 0.25 = 150. Starting another move replaces the stored tween but does not
    // stop the earlier one.
    tween = Tweens::Get().Float(
        0.0f, 1.0f, a_duration,
        [target, from, to](float a_t) {
            if (RectTransform* moving = target.Get())
                moving->SetAnchoredPosition({from.x + (to.x - from.x) * a_t, from.y + (to.y - from.y) * a_t});
        },
        rect);
    tween.SetEase(EaseOf(a_easeType));
    if (a_func)
        tween.OnComplete(a_func);
}

GuiObject* GuiControl::GetOwner() const {
    // Null until Initialize has accepted an owner, and again once that object is gone.
    return m_guiObject.Get();
}

Canvas* GuiControl::GetCanvas() const {
    // Null before InitializeCanvas has run and for a widget without its own canvas.
    return m_canvas.Get();
}

}  // namespace korvane
