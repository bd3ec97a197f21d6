#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "character/CharacterCombineSkinned.h"
#include "core/AssetObj.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class LightMapRender;
class RoundAction;
class SceneLoadOperation;
class Transform;

/// The menu's model stage: a stage template (or a scene loaded beside the game's) in which the
/// script module places character models by id, each with a shadow, and bubbles, a phantom
/// decoration, result and selection animations, a turntable turn and a walk on an ellipse.
/// Models, bubbles and shadows stand under the stage instance, or under `OtherScene`'s root when
/// the stage has none. An operation on a model id that has no model does nothing.
class UIEntityModel {
public:
    UIEntityModel();
    ~UIEntityModel();
    UIEntityModel(const UIEntityModel&) = delete;
    UIEntityModel& operator=(const UIEntityModel&) = delete;

    /// A fresh instance of the stage template; its first `LightMapRender` and camera are kept.
    void Init(const std::string& a_path);
    /// Clears the scene's lightmaps and loads the scene beside the open ones over the next frames;
    /// once it is there, `OtherScene`'s saved lightmaps are installed and `loadSceneComplete` runs.
    void LoadScene(const std::string& a_path);

    void UpdateCameraPosition(float a_x, float a_y, float a_z);
    /// World Euler angles.
    void UpdateCameraRotation(float a_x, float a_y, float a_z);
    /// Activates the object of the stage's `LightMapRender` camera.
    void SetCameraActive(bool a_bStatus);
    /// Activates the object of `OtherScene`'s camera.
    void SetSceneCameraActive(bool a_bStatuss);
    void SetSceneActive(bool a_status);
    void LoadLightMap();

    /// Replaces the model (and any bubble) under the id with one built from the skin, idle, turned
    /// to face the camera (yaw 180), with a shadow.
    void UpdateModel(const CombineSkin& a_skin, int a_id);
    /// id < 0: every model, bubble and shadow. Otherwise the model with its shadow, and the bubble
    /// with its shadow, of that id.
    void DestroyModel(int a_id);
    /// The model's and its shadow's local position.
    void UpdateModePosition(const Vector3& a_pos, int a_id);
    void UpdateModeScale(const Vector3& a_scale, int a_id);
    /// Zero when there is no such model.
    Vector3 GetModeWorldPosition(int a_id) const;
    /// Every model and each active object under it move to the named layer; an unknown name is
    /// reported and changes nothing.
    void UpdateLayer(const std::string& a_strLayer);
    /// Turns a model (every model for id < 0) by -10 · y degrees of yaw over one second, easing out.
    void SetModelRotation(float a_y, int a_id);

    /// 10 unlock, 2 lose, 1 win, anything else idle.
    void PlayResult(int a_iResult, int a_id);
    void PlaySelect(int a_iResult, int a_id);
    void PlayRandomIdle(int a_iResult, int a_id);
    /// Whether the model's animator is in the named state on layer 0 and has played it through.
    bool IsAnimateEnd(const std::string& a_name, int a_id);

    void UpdateBubble(const std::string& a_path, int a_id);
    /// The bubble and its shadow at (x, y, z - 0.1).
    void UpdateBubblePosition(const Vector3& a_pos, int a_id);
    /// The bubble's and its shadow's scale; the shadow sinks to -0.2 · scale y.
    void UpdateBubbleScale(const Vector3& a_scale, int a_id);
    void SetBubbleActive(bool a_status, int a_id);

    void StartRoundAction(int a_id);
    void StopRoundAction(int a_id);
    /// The ellipse's long half-axis.
    void UpdateRoundLong(float a_x);

    /// Replaces the phantom decoration; with a model of that id it stands under the model, at
    /// `a_pos`, and the model's shadow moves under the model too, lying flat.
    void UpdatePhontom(const std::string& a_path, const Vector3& a_pos, int a_id);
    void DestoryPhontom();

    /// Unloads a scene loaded beside the game's (clearing the scene's lightmaps), drops the completion
    /// callback, destroys every model, bubble, shadow and the phantom, then the stage instance.
    void Dispose();

    /// Replaces the previous callback; null removes it.
    void SetLoadSceneComplete(Callback<void()> a_onComplete) { m_sceneLoadComplete = std::move(a_onComplete); }

    /// What tests and tools look at: the model, bubble or shadow ("actor{0}", "bubble{0}"), or null.
    CharacterCombineSkinned* GetModel(int a_id) const;
    GameObject* GetBubble(int a_id) const;
    GameObject* GetShadow(const std::string& a_key) const;
    GameObject* GetPhontom() const { return m_phontom ? m_phontom->GetGameObject() : nullptr; }
    GameObject* GetStage() const { return m_sceneRoot ? m_sceneRoot->GetGameObject() : nullptr; }
    RoundAction* GetRoundAction() const;
    /// The last animator bool switched on for the model, or 0.
    int GetLastAnimator(int a_id) const;

    /// The last state read by `IsAnimateEnd`.
    AnimatorStateInfo stateinfo;

private:
    Transform* StageParent() const;
    std::shared_ptr<AssetObj> CreateShadow();
    Animator* AnimatorOf(int a_id) const;
    void SwitchBool(int a_id, int a_hash);
    void GiveBackBubble(int a_id);
    void OnSceneLoaded(SceneLoadOperation& a_operation);

    std::shared_ptr<AssetObj> m_phontom;
    Handle<RoundAction> m_round;
    std::map<int, std::unique_ptr<CharacterCombineSkinned>> m_charactors;
    std::map<int, Handle<Animator>> m_animators;
    std::map<int, int> m_lastAnimators;
    std::map<int, std::shared_ptr<AssetObj>> m_bubbles;
    std::map<std::string, std::shared_ptr<AssetObj>> m_shadows;
    std::shared_ptr<AssetObj> m_sceneRoot;
    Handle<Camera> m_camera;
    std::shared_ptr<SceneLoadOperation> m_sceneRequest;
    Callback<void()> m_sceneLoadComplete;
    Handle<LightMapRender> m_lightMap;
    Tween m_tween;
    // A scene load that finishes after this stage was disposed or destroyed finds this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace korvane
