#pragma once

#include <memory>
#include <string>

#include "character/CombineSkin.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "ui/GuiControl.h"

namespace korvane {

class CharacterCombineSkinned;
class GameObject;
class RawImage;
class RenderTexture;

/// A character model shown inside a screen: built from a skin, turned to face the viewer, turned by
/// drags with an eased spin, and posed idle, winning or losing through its animator's bool
/// parameters. The model stays when the widget is cleared; `Dispose` removes it.
///
/// A canvas covers whatever the cameras draw, so the model is seen through a picture: while it is shown,
/// the UI root's model camera draws what hangs in front of the widget's rectangle into a texture of the
/// rectangle's size in pixels, and the raw image on the widget's object shows that texture in the
/// screen's drawing order. The model must be on a layer that camera draws (`UpdateLayer`), and the camera
/// switched on (`GuiManager.SetLightAnd3DCamera`). Of several widgets showing models, the camera serves
/// the last one stepped.
class Gui3DModel : public GuiControl {
public:
    static constexpr const char* kTypeName = "Gui3DModel";
    static void Describe(Type<Gui3DModel>& a_type);

    Gui3DModel();
    ~Gui3DModel() override;

    /// Rebuilds the model from `a_skin` unless the shown skin says the change needs no rebuild.
    /// `a_actorId` is accepted for the callers that pass it.
    void UpdateActorMode(int a_actorId, const CombineSkin& a_skin);
    void SetModelScale(float a_x, float a_y, float a_z);
    /// Yaw `a_y` degrees at once.
    void SetModelRotation(float a_y);
    /// A drag of `a_y`: spins the yaw by -10 degrees per unit over one second, easing out.
    void UpdateModeRotation(float a_y);
    /// Puts the model and the widget's active objects on the named layer; an unknown name does nothing.
    void UpdateLayer(const std::string& a_strLayer);
    /// Plays that animator state now.
    void SetAnimation(const std::string& a_animate);
    /// 1 win, 2 lose, anything else idle.
    void PlayResult(int a_iResult);
    void Dispose();

    // Kept for the scripts that call them; the model has no separate alpha, skin or decorations.
    void UpdateModelAlpha(float) {}
    void SetSkin(const std::string&) {}
    void SetDecoration(const std::string&) {}
    void SetDecorationColor(float, float, float, float) {}
    void DestroyDecoration() {}

    GameObject* GetModel() const;
    Animator* GetAnimator() const { return m_animator.Get(); }
    const CombineSkin* GetSkin() const { return m_skinSet ? &m_skin : nullptr; }
    int GetLastAnimator() const { return m_lastAnimator; }
    const Tween& GetTween() const { return m_tween; }

    /// What the raw image shows of the model; null before the model is first framed.
    const std::shared_ptr<RenderTexture>& GetView() const { return m_view; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void _ModeDestory();
    void FrameModel();
    void ForgetView();

    CombineSkin m_skin;
    bool m_skinSet = false;
    std::unique_ptr<CharacterCombineSkinned> m_graph;
    int m_curActor = 0;
    Handle<Animator> m_animator;
    Tween m_tween;
    int m_lastAnimator = 0;
    std::shared_ptr<RenderTexture> m_view;
};

}  // namespace korvane
