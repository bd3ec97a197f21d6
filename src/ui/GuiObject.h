#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "core/IUpdate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "ui/GuiEffectPlayer.h"
#include "ui/GuiTypes.h"
#include "ui/SubGuiSet.h"

namespace korvane {

class Animator;
class Canvas;
class GraphicRaycaster;
class GuiControl;
class GuiScene;
class RectTransform;

/// The root component of every screen: its canvas, its open and close states with their fades, its
/// layer and open order (which make its drawing order), the widgets below it and the sub-screens made
/// inside it. A `Node` object is a sub-screen or a list item and draws in its parent's canvas unless
/// it was given one of its own.
class GuiObject : public Component, public IUpdate {
public:
    static constexpr const char* kTypeName = "GuiObject";
    static void Describe(Type<GuiObject>& a_type);

    /// Open orders run from 1 to 999; each layer owns a band of this many drawing orders.
    static constexpr int ms_nMaxOpenOrder = 1000;

    using FinishedCallback = Callback<void()>;
    using EffectCallback = Callback<void(GuiObject*, int, int)>;

    /// Sets the object up once (a second call returns true and changes nothing): its canvas and
    /// raycaster, its widgets, its effect player. It ends hidden and `Closed`.
    bool Initialize(const std::shared_ptr<GuiScene>& a_owner, const std::string& a_strName, EGuiObjectType type,
                    bool b_nodeCanvas);
    /// Clears the effect player, the widgets, the sub-screens (destroying those) and the screens it
    /// found; the state, layer, order and canvas stay.
    void Clear();

    /// `a_onFinished` runs once the object is open: at once, or when its fade-in ends.
    void Show(bool a_bPlayFadeInAnim, FinishedCallback a_onFinished);
    void Hide(bool a_bPlayFadeOutAnim, FinishedCallback a_onFinished);
    /// Opening or open.
    bool isOpen() const { return m_guiState == EGuiState::FadeIn || m_guiState == EGuiState::Opened; }

    /// Named effects play only while the object is `Opened`; `a_func` gets (this, 0, 0) at the end.
    void PlayEffect(const std::string& a_strEffectName, EffectCallback a_func, EDirectorWrapMode a_eWrapMode,
                    EDirectorUpdateMode a_eUpdateMode);
    void PlaybackEffect(const std::string& a_strEffectName, EffectCallback a_func);
    void StopEffect();
    void StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime);

    /// `UI` objects only. The layer is stored and the drawing order applied again.
    void SetOpenLayer(EGuiLayer a_eGuiLayer);
    /// `UI` objects only; an order outside 1 to 999 is refused (logged).
    void SetOpenOrder(int a_nOrder);
    /// Above every other open object of its layer; the layer is renumbered from 1 when it runs out.
    void MoveToFront();
    void MoveToFront(EGuiLayer a_eGuiLayer);
    int _CalculateSortingOrder() const { return m_nOpenOrder + static_cast<int>(m_eGuiLayer) * ms_nMaxOpenOrder; }
    /// The canvas takes the order, and every widget is handed it.
    void SetSortingOrder(int a_nOrder);
    /// The canvas's own order; 0 without a canvas.
    int GetSortingOrderValue() const;
    void SetSortingOrderValue(int a_nOrder);

    /// The first widget with that id, or null.
    GuiControl* GetControl(int a_nID) const;
    std::vector<GuiControl*> GetControls() const;

    /// The sub-screen under the name (the path when the name is empty), made on first use.
    GuiObject* CreateSubGui(const std::string& a_strPath, const std::string& a_strName, bool b_nodeCanvas);
    /// The descendant at that relative path, set up as a `UI` object of this scene and opened; null
    /// when there is none or it has no `GuiObject`. This object ticks it from then on, and clears it.
    GuiObject* FindGuiObjectByName(const std::string& a_strName);

    void SetPosition(float a_x, float a_y);
    void SetWorldPosition(float a_x, float a_y, float a_z);
    Vector3 GetLocalInObjectForWorld(float a_x, float a_y) const;
    void SetScale(float a_xScale, float a_yScale);
    void SetSize(float a_width, float a_height);
    void SetPreferredSize(float a_preferredWidth, float a_preferredHeight);
    void SetOffsetMin(float a_x, float a_y);
    void SetOffsetMax(float a_x, float a_y);
    /// Both coordinates are parts of the screen's width, the height's too: layouts authored for this
    /// rule depend on it.
    void SetAnchorMin(float a_x, float a_y);
    /// (1 - x / screen width, 1); `a_y` is not used.
    void SetAnchorMax(float a_x, float a_y);
    /// The alpha of the object's canvas group, when it has one (none is added).
    void UpdateCanvasGroup(float a_alpha);
    void PlayAnimation(const std::string& a_animate, float a_speed);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    int GetSiblingIndex() const;
    Rect GetRect() const;
    RectTransform* GetRectTransform() const;

    void Tick(float a_fElapsed) override;

    const std::string& GetName() const { return m_strName; }
    EGuiState GetState() const { return m_guiState; }
    bool GetVisible() const { return m_bVisible; }
    EGuiLayer GetGuiLayer() const { return m_eGuiLayer; }
    int GetOpenOrder() const { return m_nOpenOrder; }
    EGuiObjectType GetGuiObjectType() const { return m_objType; }
    std::shared_ptr<GuiScene> GetOwnerScene() const { return m_owner.lock(); }
    GuiControl* GetParentControl() const;
    void SetParentControl(GuiControl* a_control);
    Canvas* GetCanvas() const;
    GuiEffectPlayer& GetGuiEffectPlayer() { return m_guiEffectPlayer; }

    int ID = 0;
    int maxChildIndex = 0;
    bool needAdapt = false;

protected:
    void OnDestroy() override;

private:
    void _SetVisible(bool a_bVisible);
    /// Every state change passes here: a fade that starts lists the name in the scene's fade list,
    /// and only a fade that runs to its end takes it out again. A fade cut short by an open or close
    /// at once leaves it listed until a later fade of this object ends, or until the object is let go.
    void _SetState(EGuiState a_eState);
    /// Takes the name out of the fade list if this object put it there: the object is let go, so no
    /// later fade of it can end.
    void _LeaveFadeList();
    void _OpenAtOnce(FinishedCallback a_onFinished);
    void _OnOpenFinished(FinishedCallback a_onFinished);
    void _OnCloseFinished(FinishedCallback a_onFinished);
    void _SetupCanvas();

    GuiEffectPlayer m_guiEffectPlayer;
    int m_nRefWidth = 768;
    int m_nRefHeight = 1366;
    Handle<Animator> m_animator;
    std::vector<Handle<GuiControl>> m_arrGuiControls;
    std::string m_strName;
    EGuiState m_guiState = EGuiState::Invalid;
    // Whether the name this object listed in its scene's fade list is still there on its account.
    bool m_bFadeListed = false;
    bool m_bVisible = false;
    Handle<Canvas> m_canvas;
    Handle<GraphicRaycaster> m_raycaster;
    EGuiLayer m_eGuiLayer = EGuiLayer::Middle;
    int m_nOpenOrder = 0;
    Handle<GuiControl> m_parentControl;
    EGuiObjectType m_objType = EGuiObjectType::UI;
    std::weak_ptr<GuiScene> m_owner;
    SubGuiSet m_subGuis;
    // What `FindGuiObjectByName` set up: no scene lists them, so this object ticks them.
    std::vector<Handle<GuiObject>> m_foundGuis;
};

}  // namespace korvane
