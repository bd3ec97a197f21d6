#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "battle/CameraController.h"
#include "battle/IEffectHolder.h"
#include "battle/PlotEnity.h"
#include "core/AssetObj.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Transform.h"

namespace korvane {

class Texture;

/// The arena of the running battle, on the root object of its template: the roots under which
/// actors, effects and bullets are placed, the scene camera and its rig, the designers' plots by
/// number, a screen shake, one decoration object and the map's own effects. The first map made is
/// `Instance` until it is destroyed. `korvane-editor export-map` writes its layout for the script
/// module.
class BattleMap final : public Component, public IEffectHolder {
public:
    static constexpr const char* kTypeName = "BattleMap";
    static void Describe(Type<BattleMap>& a_type);

    ~BattleMap() override;

    static BattleMap* GetInstance() { return ms_instance.Get(); }
    static void SetInstance(BattleMap* a_map) { ms_instance = a_map; }

    /// Replaces the decoration with a fresh instance of the template under the effect root, at
    /// (x / 1000, 0.05, z / 1000); a template that does not load leaves none.
    void CreateMapObject(const std::string& a_path, int a_x, int a_z);
    void DestoryMapObject();
    /// Shakes the scene camera for `a_shake` seconds by up to `a_shakeAmount` times
    /// (`a_shakeLevel` - 1) on x and z, from where it stands now.
    void SceneShake(float a_shake, float a_shakeAmount, float a_shakeLevel);
    /// The scene camera draws into the texture when it is a render texture, else to the screen.
    void SetCaremaTargetTexture(const std::shared_ptr<Texture>& a_texture);
    void UpdateCameraTarget(Transform* a_transform);
    /// Thousandths; the width narrows the x range on wide screens (see `CameraController`).
    void UpdateCameraRange(int a_xMin, int a_xMax, int a_zMin, int a_zMax, int a_width);
    /// A screen drag moves the camera rig, kept inside its range.
    void DragCamera(float a_x, float a_y);
    /// The plot with this number, or null.
    PlotEnity* GetPlot(int a_id);
    void RemovePlot(int a_id);
    /// Advances the map's effects by milliseconds.
    void UpdateGraph(int a_timeElapsed);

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

    GameObject* GetMapObject() const { return m_mapObj ? m_mapObj->GetGameObject() : nullptr; }
    const std::map<int, Handle<PlotEnity>>& GetPlots();
    bool IsShaking() const { return m_bShake; }
    /// Null until the effect floor has installed its maker.
    IEffectHolder* GetEffectHolder();

    int id = 0;
    int row = 0;
    int col = 0;
    Handle<CameraController> cameraController;
    Handle<Transform> actorRoot;
    Handle<Camera> sceneCamera;
    Handle<Transform> effectRoot;
    Handle<Transform> bulletRoot;

    float m_shakeAmount = 0.006f;
    float m_shakeLevel = 3;
    float m_decreaseFactor = 1;
    float m_shake = 0;
    Rect m_changeRect{0, 0, 1, 1};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Collects the plots and makes the effect holder, at start or, when a script asks sooner, then.
    void Prepare();
    void Shake();

    static inline Handle<BattleMap> ms_instance;

    std::map<int, Handle<PlotEnity>> listPlot;
    std::shared_ptr<AssetObj> m_mapObj;
    Vector3 m_originPos;
    Vector3 m_randomPos;
    bool m_bShake = false;
    bool m_bPrepared = false;
    // Shared, so that an update keeps it through an effect's event that ends the map's objects.
    std::shared_ptr<IEffectHolder> m_effectHolder;
    std::minstd_rand m_random{std::random_device{}()};
};

}  // namespace korvane
