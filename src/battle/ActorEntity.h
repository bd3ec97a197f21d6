#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "battle/EffectHolderCommon.h"
#include "battle/KeyboardCtrl.h"
#include "battle/PetEntity.h"
#include "battle/PositionController.h"
#include "character/CombineSkin.h"
#include "core/AssetObj.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Quaternion.h"
#include "math/LVector3.h"
#include "ui/GuiObject.h"

namespace korvane {

class Camera;
class CameraController;
class CharacterCombineSkinned;
class MiniMap;

/// The view of one battle unit. The battle state lives in the script module, which builds the unit
/// from a skin and pushes its positions, facings and animator states; the view eases toward them
/// every frame, leans the model toward the camera, and keeps a cell indicator, a ground ring with
/// its arrow, a shadow, a head-up display and a minimap marker in step. Effects on the unit go
/// through its own effect holder.
///
/// Before `Init`, after `Dispose` and for a skin without a skeleton every call does nothing but
/// `BindHeader`; `Init` without a battle map is an error.
class ActorEntity final : public IEffectHolder, public std::enable_shared_from_this<ActorEntity> {
public:
    static constexpr const char* kIndicatorPath = "Battle/indicator";
    static constexpr const char* kRingPath = "Battle/quan";
    static constexpr const char* kShadowPath = "Battle/shadow";

    ActorEntity();
    ~ActorEntity() override;
    ActorEntity(const ActorEntity&) = delete;
    ActorEntity& operator=(const ActorEntity&) = delete;

    /// Builds the unit under the battle map's actor root. A second `Init` gives the first unit
    /// back and builds anew; the unit stays among the grass's occupants and keeps its display.
    /// Throws `std::runtime_error` without a battle map.
    void Init(const CombineSkin& a_skin, bool a_isPlayer);
    /// The position the model eases toward from the next frame on.
    void UpdatePosition(float a_x, float a_y, float a_z);
    /// Raw thousandths.
    void UpdatePosition(const QMath::LVector3& a_pos);
    /// A new facing direction; a turn of more than 90 degrees of yaw is taken faster. The yaws are
    /// compared as they stand: 350 to 10 degrees counts as 340.
    void UpdateRotation(float a_ax, float a_ay, float a_az);
    void UpdateRotation(const QMath::LVector3& a_rot);
    /// Jumps there at once, with the indicator, the display and a following camera.
    void UpdatePositionImmediatery(float a_x, float a_y, float a_z);
    void UpdateScale(float a_value);
    /// Whole cells: the safe area runs from half a cell inside the border cells.
    void UpdateMapBorder(int a_colMin, int a_colMax, int a_rowMin, int a_rowMax);
    void UpdateDanger(bool a_status);
    /// Only the player's unit, with the test on, is ever in danger: outside the safe area or on its edge.
    bool IsDanger() const;
    bool IsPlayer() const { return m_isPlayer; }
    /// Strictly inside the rectangle; never while `bCheck` is off.
    bool IsInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax) const;

    void SetActive(bool a_status);
    void ShowUI(bool a_status);
    /// Present but unseen: only the shadow stays.
    void Perspective();
    void SetPetActive(bool a_active);
    void SetArrowShow(bool a_status);
    void SetArrowRotation(float a_r);
    /// Fades the model; materials marked "_IsTransprent" vanish instead of fading.
    void UpdatePlotAlpha(float a_alpha);
    void UpdateIndicatorPosition(const Vector3& a_pos);
    void UpdateHeader();
    /// The model's position seen through the battle camera and carried into the UI camera's world,
    /// raised by `a_height`; without either camera, the model's own world position raised.
    Vector3 GetCurrentWorldPosition(float a_height) const;
    /// The head-up display, a screen object that follows the model through the UI camera and is
    /// shown and hidden with the unit's decorations, from whenever the unit is built. It may be bound
    /// before `Init` and stays through a second one; null unbinds it, and `Dispose` lets it go.
    void BindHeader(GuiObject* a_header);
    GuiObject* GetHeader() const { return m_header.Get(); }
    void BindCamera();
    void UntieCamera();
    void SetMiniMapObject(const std::shared_ptr<MiniMap>& a_miniMap, const std::string& a_path);
    void UpdateMiniMapCamera();
    /// Rides a pooled pet of the template; one that does not load leaves the unit on foot.
    void RidePet(const std::string& a_path);
    void DestroyPet();
    /// Nothing happens while no input component is attached.
    void AddKeyboardListener(Callback<void(int, bool)> a_call);
    void RemoveKeyboardListener();

    void PlayIdle(float a_speed);
    void PlayMove(float a_speed);
    void PlayTrap(float a_speed);
    void PlayPrepare(float a_speed);
    void PlayRescued(float a_speed);
    void PlaySlip(float a_speed);
    void PlayRider(float a_speed);
    void PlayRiderDown(float a_speed);
    /// Switches "bDead" on, leaving the last state's bool on as well.
    void PlayDead(float a_speed);
    void PlayReleaseSkill() {}
    bool IsPlayrMoving() const;

    int PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                  int a_part) override;
    int PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                  const std::string& a_animate, bool a_loop, int a_nLoopDuration) override;
    int PlayAnimator(const std::string& a_strPath, const std::string& a_animation, const Vector3Int& a_pos,
                     const Vector3Int& a_scale, bool a_bLoop, int a_part) override;
    int PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                int a_nLoopDuration, int a_part) override;
    int PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                     int a_nLoopDuration) override;
    void StopEffect(int a_nGUID) override;
    EffectBase* GetEffectByGUID(int a_nGUID) override;
    bool IsEffectFinished(int a_nGUID) override;
    void UpdateEffects(int a_timeElapsed) override;
    void SetAnimatorSpeed(float a_speed) override;
    void ClearEffects() override;
    void PauseEffect(int a_nGUID) override;
    void ResetEffect(int a_nGUID) override;
    /// Advances the unit's effects by milliseconds.
    void UpdateGraph(int a_timeElapsed);

    /// Gives everything back, leaves the grass's occupants, lets the display go and destroys the
    /// model. Again does nothing.
    void Dispose();

    EffectHolderCommon* GetEffectHolder() const { return m_effectHolder.get(); }
    /// Kept only while the unit has none.
    void SetEffectHolder(std::unique_ptr<EffectHolderCommon> a_holder);
    bool IsInitialized() const { return m_graph.Get() != nullptr; }
    GameObject* GetGraph() const { return m_graph.Get(); }
    Transform* GetModel() const { return model.Get(); }
    PetEntity* GetPet() const { return pet.get(); }
    GameObject* GetIndicator() const { return m_indicator ? m_indicator->GetGameObject() : nullptr; }
    GameObject* GetRing() const { return m_quan ? m_quan->GetGameObject() : nullptr; }
    GameObject* GetShadow() const { return m_shadow ? m_shadow->GetGameObject() : nullptr; }
    Transform* GetArrow() const { return m_arrow.Get(); }
    PositionController* GetPositionController() const { return m_positionController.Get(); }
    int GetLastAnimId() const { return lastAnimId; }

    bool bCheck = true;
    bool bInGrass = false;

private:
    friend class PositionController;

    /// Gives back the built unit: its model and everything made for it.
    void Release();
    void PlayState(int a_hash, float a_speed);
    template <class F>
    void ForModelRenderers(const F& a_call) const;
    std::shared_ptr<AssetObj> Decoration(const std::string& a_path, Transform* a_parent);

    Handle<Transform> model;
    Handle<KeyboardCtrl> m_inputCtrl;
    Handle<Transform> miniMapObj;
    std::shared_ptr<MiniMap> m_miniMap;
    float m_mapColMin = 0;
    float m_mapColMax = 0;
    float m_mapRowMin = 0;
    float m_mapRowMax = 0;
    float m_alpha = 1;
    Handle<CameraController> cameraController;
    std::unique_ptr<PetEntity> pet;
    std::unique_ptr<CharacterCombineSkinned> m_skinned;
    Handle<GameObject> m_graph;
    Handle<Transform> m_graphTransform;
    std::vector<Handle<SkinnedMeshRenderer>> renderers;
    std::shared_ptr<AssetObj> m_indicator;
    std::shared_ptr<AssetObj> m_quan;
    std::shared_ptr<AssetObj> m_shadow;
    Handle<Transform> m_arrow;
    Vector3 m_indicatorPosition;
    int lastAnimId;
    Vector3 m_target;
    Vector3 m_vecRotation;
    Handle<PositionController> m_positionController;
    Handle<Animator> m_animator;
    bool m_isPlayer = false;
    bool m_checkDanger = false;
    Handle<GuiObject> m_header;
    // Shared, so that an update keeps it through an effect's event that disposes this unit.
    std::shared_ptr<EffectHolderCommon> m_effectHolder;
};

}  // namespace korvane
