#pragma once

#include <any>
#include <string>
#include <utility>

#include "base/Callback.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "ui/GuiEffectPlayer.h"
#include "ui/GuiTypes.h"
#include "ui/SubGuiSet.h"

namespace korvane {

class Canvas;
class GraphicRaycaster;
class GuiObject;
class RectTransform;
class VerticalLayoutGroup;

/// The base of every widget. Its screen object finds it, initialises it, hands it its drawing order
/// and ticks it. It has an id by which scripts find it, a show state of its own with timeline fades,
/// optionally a canvas of its own that draws it above its screen, three free values copied from a
/// `UserData`, sub-screens made from templates (the items of the list widgets), and eased moves.
class GuiControl : public Component {
public:
    static constexpr const char* kTypeName = "GuiControl";
    static void Describe(Type<GuiControl>& a_type);

    using FinishedCallback = Callback<void()>;

    virtual int GetSortingOrderOffset() const { return m_nSortingOrderOffset; }
    virtual void SetSortingOrderOffset(int a_nOffset);
    /// With `IsHaveCanves`, takes the object's canvas and raycaster or adds them; without, removes both.
    virtual void InitializeCanvas();
    /// Once, by its screen object: false when already done, when the object is gone or for a null owner.
    virtual bool Initialize(GuiObject* a_object);
    /// Clears the effect player and destroys the sub-screens; the state stays.
    virtual void Clear();
    virtual void Tick(float a_fElapsed);
    /// Stores the order, hands it to the sub-screens and puts the widget's own canvas at order + offset.
    virtual void SetSortingOrder(int a_nOrder);
    virtual int GetSortingOrder() const { return m_nSortingOrder + GetSortingOrderOffset(); }

    void Show(bool a_bPlayFadeInAnim, FinishedCallback a_onFinished);
    void Hide(bool a_bPlayFadeOutAnim, FinishedCallback a_onFinished);
    EGuiState GetGuiState() const { return m_guiState; }
    /// The scene object's active state only; the widget's state stays.
    void GuiGameSetActive(bool a_bActive);
    bool GetIsHaveCanves() const { return m_isHaveCanvas; }
    void SetIsHaveCanves(bool a_bHave) { m_isHaveCanvas = a_bHave; }

    /// Effects play in any state; the callback runs when the effect ends.
    void PlayEffect(const std::string& a_strEffectName, FinishedCallback a_func, EDirectorWrapMode a_eWrapMode,
                    EDirectorUpdateMode a_eUpdateMode);
    void PlaybackEffect(const std::string& a_strEffectName, FinishedCallback a_func);
    /// Stops the effect and settles a fade: fading out becomes closed, fading in becomes open.
    void StopEffect();
    void StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime);
    void PauseEffect();
    void ResumeEffect();
    void RebuildGraph();
    void FinishEffect();
    bool IsPlaying() const;
    GuiEffectPlayer& GetGuiEffectPlayer() { return m_guiEffectPlayer; }
    /// Where events placed in the widget's timelines land: passed to `OnRegistEffectPlayerEvent`.
    void RegistEffectPlayerEvent(const std::string& a_strEvent);

    GuiObject* CreateSubGui(const std::string& a_strPath, const std::string& a_strName, bool b_nodeCanvas);
    void DestroySubGui(const std::string& a_strSubGuiName);
    /// 1-based: the screen object on child `a_idx - 1`, or a new sub-screen when there are fewer children.
    GuiObject* GetChildGuiObj(int a_idx, const std::string& a_path, const std::string& a_strName);
    /// Deactivates every child object; the records stay.
    void ResetChildGuiObj();
    /// Moves a sub-screen's record and object to another widget, which hands it its order.
    void ChangeSubGuiParent(const std::string& a_strSubGuiName, GuiControl* a_newParent);

    Rect GetRect() const;
    RectTransform* GetRectTransform() const;
    void SetPosition(float a_x, float a_y);
    void SetRtPosition(float a_x, float a_y);
    void SetWorldPosition(float a_x, float a_y, float a_z);
    void SetAnchorPosition(float a_x, float a_y);
    void SetAnchorPositionY(float a_y);
    void SetOffsetMin(float a_x, float a_y);
    void SetOffsetMax(float a_x, float a_y);
    void SetSize(float a_width, float a_height);
    /// The rectangle's size with `isAnchor`, else the size delta.
    std::pair<float, float> GetSize(bool a_isAnchor) const;
    void SetPivot(float a_x, float a_y);
    void SetRotation(float a_x, float a_y, float a_z);
    void SetLocalScale(float a_x, float a_y, float a_z);
    Vector3 GetLocalPositionFromWorld(float a_x, float a_y) const;
    /// The widget's place from the UI root's, in the root's own space.
    Vector3 GetScreenPosition();
    float ScreenPositionX();
    float ScreenPositionY();
    void SetParentInfo(RectTransform* a_tr);
    /// Adds a canvas group when there is none.
    void SetCanvasAlpha(float a_alpha);
    void SetContentSizeFitter(bool a_isVertical, bool a_isFit);
    void SetGridLayoutGroupSize(float a_x, float a_y);
    void SetVerTicalLayout(bool a_childContrlSize);
    /// 0 upper-left to 8 lower-right, row by row.
    void SetVerticalLayoutAligment(int a_anchor);
    void ForceRebuildLayoutImmediate();

    /// Eases the world position, the local position or the anchored position to (x, y) with the
    /// script's ease number; `a_func` runs at the end. A move runs beside any earlier one.
    void ToTargetPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func, int a_easeType);
    void ToTargetLocalPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func, int a_easeType);
    void ToTargetAnchoredPosition(float a_x, float a_y, float a_duration, FinishedCallback a_func, int a_easeType);

    int GetID() const { return m_nID; }
    void SetID(int a_nID) { m_nID = a_nID; }
    GuiObject* GetOwner() const;
    Canvas* GetCanvas() const;
    bool IsInitialized() const { return m_isInit; }
    const Callback<void(std::string)>& GetOnRegistEffectPlayerEvent() const { return m_onRegistEffectPlayerEvent; }
    void SetOnRegistEffectPlayerEvent(Callback<void(std::string)> a_callback) {
        m_onRegistEffectPlayerEvent = std::move(a_callback);
    }

    /// The last anchored-position move.
    Tween tween;
    int userDataInt = 0;
    float userDataFloat = 0;
    std::string userDataString;
    /// Free for scripts.
    std::any param;

protected:
    void OnDestroy() override;

private:
    void _OnOpenFinished(FinishedCallback a_onFinished);
    void _OnCloseFinished(FinishedCallback a_onFinished);
    void _ReceiveEffectEvent(const FieldValue& a_argument);

    GuiEffectPlayer m_guiEffectPlayer;
    int m_nSortingOrderOffset = 0;
    bool m_isHaveCanvas = false;
    EGuiState m_guiState = EGuiState::Invalid;
    int m_nID = 0;
    bool m_isInit = false;
    Handle<GuiObject> m_guiObject;
    Handle<RectTransform> m_rect;
    Callback<void(std::string)> m_onRegistEffectPlayerEvent;
    SubGuiSet m_subGuis;
    int m_nSortingOrder = 0;
    Handle<Canvas> m_canvas;
    Handle<GraphicRaycaster> m_raycaster;
    Handle<VerticalLayoutGroup> m_verticalLayout;
};

}  // namespace korvane
