/*
 * Runs the battle arena: it indexes the plots by number, owns the holder that plays the map's
 * effects, shakes the scene camera and passes camera requests to the rig. Prepare gathers the
 * plots and makes the holder once, from Start or from an earlier call that needs them. The effect
 * methods forward to that holder and fall back to a neutral answer when there is none. Update
 * advances the shake, while effects are advanced by UpdateGraph or UpdateEffects. OnDestroy gives
 * up the plots, the decoration, the holder and the instance.
 */
#include "battle/BattleMap.h"

#include "base/ErrorLog.h"
#include "battle/PrefabLightmapData.h"
#include "character/AssetInstances.h"
#include "core/Utility.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

void BattleMap::Describe(Type<BattleMap>& a_type) {
    a_type.Field("id", &BattleMap::id)
        .Field("row", &BattleMap::row)
        .Field("col", &BattleMap::col)
        .Field("cameraController", &BattleMap::cameraController)
        .Field("actorRoot", &BattleMap::actorRoot)
        .Field("sceneCamera", &BattleMap::sceneCamera)
        .Field("effectRoot", &BattleMap::effectRoot)
        .Field("bulletRoot", &BattleMap::bulletRoot)
        .Field("m_shakeAmount", &BattleMap::m_shakeAmount)
        .Field("m_shakeLevel", &BattleMap::m_shakeLevel)
        .Field("m_decreaseFactor", &BattleMap::m_decreaseFactor)
        .Field("m_changeRect", &BattleMap::m_changeRect);
}

BattleMap::~BattleMap() = default;

// A second map leaves the instance alone while the first is still there; SetInstance can override
// this.
void BattleMap::Awake() {
    if (!ms_instance)
        ms_instance = this;
}

void BattleMap::Start() {
    m_bShake = false;
    m_shake = 0;
    Prepare();
    if (auto* lightmaps = GetComponent<PrefabLightmapData>())
        lightmaps->LoadLightmap();
}

void BattleMap::Prepare() {
    if (m_bPrepared)
        return;
    // Set before the work, so a call that leads back here returns at once instead of gathering
    // twice. Plots added to the map after this pass are not picked up.
    m_bPrepared = true;
    if (Transform* root = effectRoot.Get())
        m_effectHolder = EffectHolders::Make(*root);
    for (PlotEnity* plot : GetGameObject()->GetComponentsInChildren<PlotEnity>()) {
        // The first plot met with a guid keeps it. If two plots both have guid 7, the second is
        // logged and GetPlot(7) goes on returning the first.
        const auto [at, added] = listPlot.try_emplace(plot->guid, plot);
        if (!added && at->second.Get() != plot)
            ErrorLog::Error("map {0}: plot {1} has the guid {2} of plot {3}, which keeps it", id,
                            plot->GetGameObject()->GetName(), plot->guid,
                            at->second ? at->second->GetGameObject()->GetName() : std::string("?"));
    }
}

// m_bPrepared stays true, so a late call to GetEffectHolder finds null and does not build a new
// holder on a map that is going away. Effects are cleared before the map drops its share, because
// UpdateEffects may still hold the object further up the stack.
void BattleMap::OnDestroy() {
    listPlot.clear();
    DestoryMapObject();
    if (m_effectHolder)
        m_effectHolder->ClearEffects();
    m_effectHolder = nullptr;
    // Another map may be the instance by now, and destroying this one must not unset it.
    if (ms_instance.Get() == this)
        ms_instance = nullptr;
}

void BattleMap::Update() {
    if (m_bShake)
        Shake();
}

void BattleMap::Shake() {
    Camera* camera = sceneCamera.Get();
    // The check comes before the timer is reduced, so the camera returns to its stored place on
    // the update after the time has run out.
    if (m_shake <= 0) {
        m_shake = 0;
        m_bShake = false;
        if (camera)
            camera->GetTransform()->SetLocalPosition(m_originPos);
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float r1 = unit(m_random);
    const float r2 = unit(m_random);
    // With the defaults 0.006 and 3, a draw of 0 gives 0.006 * (0 - 1) = -0.006 and a draw near 1
    // gives almost 0.006 * (3 - 1) = 0.012. The offset is added to the stored origin, not to the
    // last position, so it does not build up.
    m_randomPos = {m_shakeAmount * (m_shakeLevel * r1 - 1), 0, m_shakeAmount * (m_shakeLevel * r2 - 1)};
    if (camera)
        camera->GetTransform()->SetLocalPosition(m_originPos + m_randomPos);
    // The default factor 1 counts in plain seconds; a factor of 2 would end a 0.5 second shake
    // after 0.25 seconds.
    m_shake -= World::Current().GetTime().GetDeltaTime() * m_decreaseFactor;
}

void BattleMap::SceneShake(float a_shake, float a_shakeAmount, float a_shakeLevel) {
    m_shake = a_shake;
    m_shakeAmount = a_shakeAmount;
    m_shakeLevel = a_shakeLevel;
    if (Camera* camera = sceneCamera.Get())
        m_originPos = camera->GetTransform()->GetLocalPosition();
    m_bShake = true;
}

void BattleMap::CreateMapObject(const std::string& a_path, int a_x, int a_z) {
    DestoryMapObject();
    m_mapObj = AssetInstances::CreateUnder(a_path, false, effectRoot.Get());
    // Coordinates 2500 and -750 place the decoration at (2.5, 0.05, -0.75). The transform is null
    // when nothing was loaded.
    if (Transform* decoration = AssetInstances::TransformOf(m_mapObj))
        decoration->SetLocalPosition({static_cast<float>(a_x) / 1000.0f, 0.05f, static_cast<float>(a_z) / 1000.0f});
}

void BattleMap::DestoryMapObject() {
    AssetInstances::GiveBack(m_mapObj);
}

void BattleMap::SetCaremaTargetTexture(const std::shared_ptr<Texture>& a_texture) {
    // The cast yields null for a null texture as well as for one of another kind, and the camera
    // is then given that null.
    if (Camera* camera = sceneCamera.Get())
        camera->SetTargetTexture(std::dynamic_pointer_cast<RenderTexture>(a_texture));
}

void BattleMap::UpdateCameraTarget(Transform* a_transform) {
    if (CameraController* rig = cameraController.Get())
        rig->target = a_transform;
}

void BattleMap::UpdateCameraRange(int a_xMin, int a_xMax, int a_zMin, int a_zMax, int a_width) {
    CameraController* rig = cameraController.Get();
    if (!rig)
        return;
    const float rate = Utility::floatRate;
    // The second component of each corner is z, since the range lies on the ground plane. The
    // width is passed on unscaled.
    rig->SetRange({static_cast<float>(a_xMin) / rate, static_cast<float>(a_zMin) / rate},
                  {static_cast<float>(a_xMax) / rate, static_cast<float>(a_zMax) / rate}, a_width);
}

void BattleMap::DragCamera(float a_x, float a_y) {
    if (CameraController* rig = cameraController.Get())
        rig->Drag(a_x, a_y);
}

// The reference is to the live map, so calling RemovePlot while walking it invalidates an iterator
// to the removed entry.
const std::map<int, Handle<PlotEnity>>& BattleMap::GetPlots() {
    Prepare();
    return listPlot;
}

// Null has two causes: the number is not listed, or it is listed but its handle no longer leads to
// a plot.
PlotEnity* BattleMap::GetPlot(int a_id) {
    Prepare();
    const auto found = listPlot.find(a_id);
    return found == listPlot.end() ? nullptr : found->second.Get();
}

// Drops the entry and leaves the plot's object alone; an unlisted number is ignored.
void BattleMap::RemovePlot(int a_id) {
    listPlot.erase(a_id);
}

void BattleMap::UpdateGraph(int a_timeElapsed) {
    UpdateEffects(a_timeElapsed);
}

// The pointer is borrowed from the map, and OnDestroy may free the holder behind it, so fetch it
// anew for each use.
IEffectHolder* BattleMap::GetEffectHolder() {
    Prepare();
    return m_effectHolder.get();
}

// Without a holder the answer is 0, as in the other play methods.
int BattleMap::PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, int a_part) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->PlayImage(a_strPath, a_pos, a_scale, a_part) : 0;
}

int BattleMap::PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                         const std::string& a_animate, bool a_loop, int a_nLoopDuration) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->PlaySpine(a_strPath, a_pos, a_scale, a_animate, a_loop, a_nLoopDuration) : 0;
}

int BattleMap::PlayAnimator(const std::string& a_strPath, const std::string& a_animation, const Vector3Int& a_pos,
                            const Vector3Int& a_scale, bool a_bLoop, int a_part) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->PlayAnimator(a_strPath, a_animation, a_pos, a_scale, a_bLoop, a_part) : 0;
}

int BattleMap::PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                       int a_nLoopDuration, int a_part) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->PlayPar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration, a_part) : 0;
}

int BattleMap::PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                            bool a_bLoop, int a_nLoopDuration) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->PlayScenePar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration) : 0;
}

void BattleMap::StopEffect(int a_nGUID) {
    if (IEffectHolder* holder = GetEffectHolder())
        holder->StopEffect(a_nGUID);
}

EffectBase* BattleMap::GetEffectByGUID(int a_nGUID) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->GetEffectByGUID(a_nGUID) : nullptr;
}

// Without a holder the effect counts as finished, so a caller waiting for its end is not left
// waiting.
bool BattleMap::IsEffectFinished(int a_nGUID) {
    IEffectHolder* holder = GetEffectHolder();
    return holder ? holder->IsEffectFinished(a_nGUID) : true;
}

void BattleMap::UpdateEffects(int a_timeElapsed) {
    // Held for the update: an effect's animation event may run a script that destroys this map's
    // objects, or the map itself, which lets the holder go.
    Prepare();
    if (const std::shared_ptr<IEffectHolder> holder = m_effectHolder)
        holder->UpdateEffects(a_timeElapsed);
}

void BattleMap::SetAnimatorSpeed(float a_speed) {
    if (IEffectHolder* holder = GetEffectHolder())
        holder->SetAnimatorSpeed(a_speed);
}

void BattleMap::ClearEffects() {
    if (IEffectHolder* holder = GetEffectHolder())
        holder->ClearEffects();
}

void BattleMap::PauseEffect(int a_nGUID) {
    if (IEffectHolder* holder = GetEffectHolder())
        holder->PauseEffect(a_nGUID);
}

void BattleMap::ResetEffect(int a_nGUID) {
    if (IEffectHolder* holder = GetEffectHolder())
        holder->ResetEffect(a_nGUID);
}

}  // namespace korvane
