/*
 * Keeps a stage of models, bubbles and shadows in maps keyed by actor id, and moves, turns and
 * animates them on request. New objects hang under whatever parent `StageParent` finds at that
 * moment, so `Init` or a finished `LoadScene` has to come before `UpdateModel` and `UpdateBubble`
 * if they are to have one. Later calls look the id up again and return when nothing is found.
 * Scene loading is asynchronous and ends in a callback guarded by a life token. Replaced instances
 * are handed back at once, the rest in `Dispose`, which the destructor also runs.
 */
#include "battle/UIEntityModel.h"

#include <exception>

#include "base/ErrorLog.h"
#include "battle/ChildEntity.h"
#include "battle/LightMapRender.h"
#include "battle/OtherScene.h"
#include "battle/PrefabLightmapData.h"
#include "battle/RoundAction.h"
#include "character/AnimationVariable.h"
#include "character/AssetInstances.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Graphics.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

constexpr const char* kShadowPath = "Battle/UIshadow";

// Shadows of models and of bubbles share one map, so the prefix keeps them apart: id 3 gives
// "actor3" here and "bubble3" below.
std::string ActorKey(int a_id) {
    return "actor" + std::to_string(a_id);
}

std::string BubbleKey(int a_id) {
    return "bubble" + std::to_string(a_id);
}

}  // namespace

UIEntityModel::UIEntityModel() = default;

UIEntityModel::~UIEntityModel() {
    // An exception that leaves a destructor ends the program, so a standard exception from
    // `Dispose` is logged here instead.
    try {
        Dispose();
    } catch (const std::exception& error) {
        ErrorLog::Error("the model stage could not be given back: {0}", error.what());
    }
}

void UIEntityModel::Init(const std::string& a_path) {
    AssetInstances::GiveBack(m_sceneRoot);
    m_sceneRoot = AssetInstances::Create(a_path, false);
    // Cleared before the check below, so that a template that cannot be created leaves no handle
    // to the previous stage's parts.
    m_lightMap = nullptr;
    m_camera = nullptr;
    if (!m_sceneRoot)
        return;
    GameObject* stage = m_sceneRoot->GetGameObject();
    m_lightMap = stage->GetComponentInChildren<LightMapRender>(true);
    m_camera = stage->GetComponentInChildren<Camera>(true);
}

void UIEntityModel::LoadScene(const std::string& a_path) {
    // Runs before the manager check, so the old lightmaps are gone even when no load can be
    // started.
    LightmapSettings::Clear();
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) {
        ErrorLog::Error("{0}: no scene manager to load the stage scene with", a_path);
        return;
    }
    // Only the member owns the token, so replacing it in `Dispose` expires this weak copy. The
    // callback tests that before it uses `this`, which may no longer exist by then.
    std::weak_ptr<int> alive = m_alive;
    m_sceneRequest =
        scenes->LoadSceneAsync(a_path, ELoadSceneMode::Additive, [this, alive](SceneLoadOperation& a_operation) {
            if (!alive.expired())
                OnSceneLoaded(a_operation);
        });
}

void UIEntityModel::OnSceneLoaded(SceneLoadOperation& a_operation) {
    // After a failed load no lightmaps are installed and the completion callback does not run; the
    // log entry is the only sign.
    if (!a_operation.GetError().empty()) {
        ErrorLog::Error("the stage scene did not load: {0}", a_operation.GetError());
        return;
    }
    // The lightmaps go in before the callback, so the script finds them installed. Without an
    // `OtherScene`, or without saved lightmaps on it, this step is skipped and the callback still
    // runs.
    if (OtherScene* other = OtherScene::GetInstance())
        if (auto* lightmaps = other->GetComponent<PrefabLightmapData>())
            lightmaps->LoadLightmap();
    // A copy: the callback may replace itself.
    if (const Callback<void()> done = m_sceneLoadComplete)
        done();
}

// The position is local to the camera's parent, unlike the rotation below.
void UIEntityModel::UpdateCameraPosition(float a_x, float a_y, float a_z) {
    if (Camera* camera = m_camera.Get())
        camera->GetTransform()->SetLocalPosition({a_x, a_y, a_z});
}

void UIEntityModel::UpdateCameraRotation(float a_x, float a_y, float a_z) {
    if (Camera* camera = m_camera.Get())
        camera->GetTransform()->SetEulerAngles({a_x, a_y, a_z});
}

// This goes through the camera that `LightMapRender` refers to, which may be a different one from
// `m_camera`, the camera that the position and rotation calls use.
void UIEntityModel::SetCameraActive(bool a_bStatus) {
    if (LightMapRender* lightMap = m_lightMap.Get())
        if (Transform* camera = lightMap->camera.Get())
            camera->GetGameObject()->SetActive(a_bStatus);
}

void UIEntityModel::SetSceneCameraActive(bool a_bStatuss) {
    if (OtherScene* other = OtherScene::GetInstance())
        if (Camera* camera = other->camera.Get())
            camera->GetGameObject()->SetActive(a_bStatuss);
}

void UIEntityModel::SetSceneActive(bool a_status) {
    if (GameObject* stage = GetStage())
        stage->SetActive(a_status);
}

void UIEntityModel::LoadLightMap() {
    if (LightMapRender* lightMap = m_lightMap.Get())
        lightMap->LoadLightMap();
}

// Looked up at every creation and not remembered: an object made while there was no parent is not
// moved when a scene finishes loading later. Null means there is neither a stage instance nor an
// `OtherScene` root.
Transform* UIEntityModel::StageParent() const {
    if (GameObject* stage = GetStage())
        return stage->GetTransform();
    if (OtherScene* other = OtherScene::GetInstance())
        return other->root.Get();
    return nullptr;
}

// The caller has to store the result in `m_shadows` under an `ActorKey` or `BubbleKey`, because
// `DestroyModel` and the position calls find shadows only there. A null result is allowed, and
// callers then store nothing.
std::shared_ptr<AssetObj> UIEntityModel::CreateShadow() {
    std::shared_ptr<AssetObj> shadow = AssetInstances::CreateUnder(kShadowPath, false, StageParent());
    if (shadow)
        AssetInstances::TransformOf(shadow)->SetLocalEulerAngles({75, 0, 0});
    return shadow;
}

void UIEntityModel::UpdateModel(const CombineSkin& a_skin, int a_id) {
    // The old model goes before the new one is built, along with its shadow and the bubble of the
    // same id. If the new one turns out to have no graph, the id is therefore left empty.
    DestroyModel(a_id);
    auto model = std::make_unique<CharacterCombineSkinned>(a_skin, false);
    GameObject* graph = model->GetGraph();
    if (!graph)
        return;
    graph->GetTransform()->SetParent(StageParent(), false);
    Animator* animator = graph->GetComponentInChildren<Animator>(true);
    if (animator) {
        animator->SetBool(AnimationVariable::ANIM_IS_IDLE, true);
        animator->SetBool(AnimationVariable::ANIM_IS_DEAD, false);
    }
    graph->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    if (std::shared_ptr<AssetObj> shadow = CreateShadow())
        m_shadows[ActorKey(a_id)] = std::move(shadow);
    m_charactors[a_id] = std::move(model);
    // Stored even when null: `AnimatorOf` then returns null and its callers leave the animator
    // alone.
    m_animators[a_id] = animator;
    // Has to match the bool switched on above, since the first `SwitchBool` turns off whatever is
    // recorded here.
    m_lastAnimators[a_id] = AnimationVariable::ANIM_IS_IDLE;
}

// The bubble and its shadow are looked up separately because a bubble can exist without a shadow.
// Each instance is handed back before its entry is erased, as the erase destroys the pointer to
// it.
void UIEntityModel::GiveBackBubble(int a_id) {
    const auto bubble = m_bubbles.find(a_id);
    if (bubble != m_bubbles.end()) {
        AssetInstances::GiveBack(bubble->second);
        m_bubbles.erase(bubble);
    }
    const auto shadow = m_shadows.find(BubbleKey(a_id));
    if (shadow != m_shadows.end()) {
        AssetInstances::GiveBack(shadow->second);
        m_shadows.erase(shadow);
    }
}

void UIEntityModel::DestroyModel(int a_id) {
    // A negative id stands for all of them, so ids in use have to be 0 or higher. One pass over
    // `m_shadows` covers the shadows of models and bubbles alike.
    if (a_id < 0) {
        for (auto& [id, model] : m_charactors)
            model->Dispose();
        for (auto& [id, bubble] : m_bubbles)
            AssetInstances::GiveBack(bubble);
        for (auto& [key, shadow] : m_shadows)
            AssetInstances::GiveBack(shadow);
        m_charactors.clear();
        m_animators.clear();
        m_lastAnimators.clear();
        m_bubbles.clear();
        m_shadows.clear();
        return;
    }
    const auto model = m_charactors.find(a_id);
    if (model != m_charactors.end()) {
        // The shadow is an instance of its own with its own entry, so disposing the model would
        // not remove it from the map.
        const auto shadow = m_shadows.find(ActorKey(a_id));
        if (shadow != m_shadows.end()) {
            AssetInstances::GiveBack(shadow->second);
            m_shadows.erase(shadow);
        }
        model->second->Dispose();
        m_charactors.erase(model);
        m_animators.erase(a_id);
        m_lastAnimators.erase(a_id);
    }
    // Outside the model's branch, so that a bubble whose id has no model is removed too.
    if (m_bubbles.contains(a_id))
        GiveBackBubble(a_id);
}

CharacterCombineSkinned* UIEntityModel::GetModel(int a_id) const {
    const auto found = m_charactors.find(a_id);
    return found == m_charactors.end() ? nullptr : found->second.get();
}

GameObject* UIEntityModel::GetBubble(int a_id) const {
    const auto found = m_bubbles.find(a_id);
    return found == m_bubbles.end() || !found->second ? nullptr : found->second->GetGameObject();
}

GameObject* UIEntityModel::GetShadow(const std::string& a_key) const {
    const auto found = m_shadows.find(a_key);
    return found == m_shadows.end() || !found->second ? nullptr : found->second->GetGameObject();
}

RoundAction* UIEntityModel::GetRoundAction() const {
    return m_round.Get();
}

int UIEntityModel::GetLastAnimator(int a_id) const {
    const auto found = m_lastAnimators.find(a_id);
    return found == m_lastAnimators.end() ? 0 : found->second;
}

// Null both when the id has no entry and when its handle is empty, so callers need just one check.
Animator* UIEntityModel::AnimatorOf(int a_id) const {
    const auto found = m_animators.find(a_id);
    return found == m_animators.end() ? nullptr : found->second.Get();
}

void UIEntityModel::UpdateModePosition(const Vector3& a_pos, int a_id) {
    CharacterCombineSkinned* model = GetModel(a_id);
    if (!model || !model->GetGraph())
        return;
    // As created, model and shadow hang under the same parent, so one local position fits both.
    model->GetGraph()->GetTransform()->SetLocalPosition(a_pos);
    if (GameObject* shadow = GetShadow(ActorKey(a_id)))
        shadow->GetTransform()->SetLocalPosition(a_pos);
}

// Only the model is scaled here; its shadow keeps its own scale, unlike in `UpdateBubbleScale`.
void UIEntityModel::UpdateModeScale(const Vector3& a_scale, int a_id) {
    if (CharacterCombineSkinned* model = GetModel(a_id); model && model->GetGraph())
        model->GetGraph()->GetTransform()->SetLocalScale(a_scale);
}

Vector3 UIEntityModel::GetModeWorldPosition(int a_id) const {
    const CharacterCombineSkinned* model = GetModel(a_id);
    return model && model->GetGraph() ? model->GetGraph()->GetTransform()->GetPosition() : Vector3::Zero();
}

void UIEntityModel::UpdateLayer(const std::string& a_strLayer) {
    const int layer = LayerMask::NameToLayer(a_strLayer);
    if (layer < 0) {
        ErrorLog::Error("UIEntityModel.UpdateLayer: no layer is named '{0}'", a_strLayer);
        return;
    }
    // The layer is not remembered: a model built later, or an object that is inactive now, does
    // not get it. Bubbles are not visited at all.
    for (auto& [id, model] : m_charactors) {
        GameObject* graph = model->GetGraph();
        if (!graph)
            continue;
        graph->SetLayer(layer);
        for (GameObject* below : graph->GetDescendants())
            if (below->GetActiveInHierarchy())
                below->SetLayer(layer);
    }
}

void UIEntityModel::SetModelRotation(float a_y, int a_id) {
    for (auto& [id, model] : m_charactors) {
        if ((a_id >= 0 && id != a_id) || !model->GetGraph())
            continue;
        Transform* transform = model->GetGraph()->GetTransform();
        // The target is counted from the yaw at this moment: at 180 with `a_y` 3 it is 180 - 30 =
        // 150. A call during a turn therefore starts from the angle reached so far. Pitch and roll
        // are driven to 0.
        const float yaw = transform->GetLocalEulerAngles().y - 10 * a_y;
        m_tween = Tweens::Get().LocalRotate(*transform, {0, yaw, 0}, 1.0f).SetEase(EEase::OutCubic);
    }
}

// Keeps one tracked bool on at a time. `UpdateModel` records a value for each model it stores, so
// once the model check has passed, the lookup below finds a real entry.
void UIEntityModel::SwitchBool(int a_id, int a_hash) {
    Animator* animator = AnimatorOf(a_id);
    if (!GetModel(a_id))
        return;
    if (animator) {
        // Off before on: when the new hash equals the old one, the bool ends up on. The reverse
        // order would leave it off.
        animator->SetBool(m_lastAnimators[a_id], false);
        animator->SetBool(a_hash, true);
    }
    // Recorded even without an animator, so `GetLastAnimator` reports the state asked for.
    m_lastAnimators[a_id] = a_hash;
}

void UIEntityModel::PlayResult(int a_iResult, int a_id) {
    int hash = AnimationVariable::ANIM_IS_IDLE;
    if (a_iResult == 10)
        hash = AnimationVariable::ANIM_IS_Unlock;
    else if (a_iResult == 2)
        hash = AnimationVariable::ANIM_IS_LOSE;
    else if (a_iResult == 1)
        hash = AnimationVariable::ANIM_IS_WIN;
    SwitchBool(a_id, hash);
}

// Sets an integer parameter only; the bool that `SwitchBool` tracks stays as it was.
void UIEntityModel::PlaySelect(int a_iResult, int a_id) {
    if (Animator* animator = AnimatorOf(a_id))
        animator->SetInteger(AnimationVariable::SELECT, a_iResult);
}

void UIEntityModel::PlayRandomIdle(int a_iResult, int a_id) {
    if (Animator* animator = AnimatorOf(a_id))
        animator->SetInteger(AnimationVariable::RANDOM_IDLE, a_iResult);
}

bool UIEntityModel::IsAnimateEnd(const std::string& a_name, int a_id) {
    Animator* animator = AnimatorOf(a_id);
    if (!animator)
        return false;
    // Stored whether or not the name matches, so a caller can inspect the state after a false
    // result. Without an animator the earlier value remains.
    stateinfo = animator->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 0.99 still gives false; 1.0 and anything later gives true.
    return stateinfo.IsName(a_name) && stateinfo.normalizedTime >= 1.0f;
}

// A bubble needs no model under the same id. The old one is given back first, so a path that
// yields no instance leaves the id without a bubble.
void UIEntityModel::UpdateBubble(const std::string& a_path, int a_id) {
    GiveBackBubble(a_id);
    std::shared_ptr<AssetObj> bubble = AssetInstances::Create(a_path, false);
    if (!bubble)
        return;
    GameObject* object = bubble->GetGameObject();
    if (ChildEntity* child = object->GetComponent<ChildEntity>(); child && child->prefab)
        child->SetActive(false);
    object->GetTransform()->SetParent(StageParent(), false);
    object->GetTransform()->SetLocalEulerAngles({-145, 0, 0});
    // A shadow that cannot be made does not stop the bubble: the later calls find no entry under
    // its key and move the bubble alone.
    if (std::shared_ptr<AssetObj> shadow = CreateShadow())
        m_shadows[BubbleKey(a_id)] = std::move(shadow);
    m_bubbles[a_id] = std::move(bubble);
}

void UIEntityModel::UpdateBubblePosition(const Vector3& a_pos, int a_id) {
    GameObject* bubble = GetBubble(a_id);
    if (!bubble)
        return;
    // A z of 2 becomes 1.9, for the bubble and its shadow alike.
    const Vector3 place{a_pos.x, a_pos.y, a_pos.z - 0.1f};
    bubble->GetTransform()->SetLocalPosition(place);
    if (GameObject* shadow = GetShadow(BubbleKey(a_id)))
        shadow->GetTransform()->SetLocalPosition(place);
}

void UIEntityModel::UpdateBubbleScale(const Vector3& a_scale, int a_id) {
    GameObject* bubble = GetBubble(a_id);
    if (!bubble)
        return;
    bubble->GetTransform()->SetLocalScale(a_scale);
    if (GameObject* shadow = GetShadow(BubbleKey(a_id))) {
        Transform* transform = shadow->GetTransform();
        transform->SetLocalScale(a_scale);
        Vector3 position = transform->GetLocalPosition();
        // A scale y of 2 puts the shadow at y = -0.4, while x and z keep what
        // `UpdateBubblePosition` gave them. That call writes y as well, so the drop lasts only
        // until the next one: set the position first, then the scale.
        position.y = -0.2f * a_scale.y;
        transform->SetLocalPosition(position);
    }
}

void UIEntityModel::SetBubbleActive(bool a_status, int a_id) {
    GameObject* bubble = GetBubble(a_id);
    if (!bubble)
        return;
    bubble->SetActive(a_status);
    if (GameObject* shadow = GetShadow(BubbleKey(a_id)))
        shadow->SetActive(a_status);
}

void UIEntityModel::StartRoundAction(int a_id) {
    CharacterCombineSkinned* model = GetModel(a_id);
    if (!model || !model->GetGraph())
        return;
    if (!m_round)
        m_round = model->GetGraph()->AddComponent<RoundAction>();
    // `StopRoundAction` disables the component and does not remove it, so a restart has to enable
    // it again.
    m_round->SetEnabled(true);
    m_round->Reset();
    // Going through `SwitchBool` records the move bool, which is how `StopRoundAction` can turn it
    // off again by asking for idle.
    SwitchBool(a_id, AnimationVariable::ANIM_IS_MOVE);
}

void UIEntityModel::StopRoundAction(int a_id) {
    CharacterCombineSkinned* model = GetModel(a_id);
    if (!model || !model->GetGraph())
        return;
    if (RoundAction* round = m_round.Get()) {
        round->Reset();
        round->SetEnabled(false);
    }
    // The walk leaves the model turned along its path; this restores the yaw of 180 that
    // `UpdateModel` gave it.
    model->GetGraph()->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    UpdateModePosition(Vector3::Zero(), 1);
    SwitchBool(a_id, AnimationVariable::ANIM_IS_IDLE);
}

// Does nothing until `StartRoundAction` has added the component, and the value is not kept for
// later. On a running walk the next update uses it; `Ellipse_b` stays unchanged.
void UIEntityModel::UpdateRoundLong(float a_x) {
    if (RoundAction* round = m_round.Get())
        round->Ellipse_a = a_x;
}

void UIEntityModel::UpdatePhontom(const std::string& a_path, const Vector3& a_pos, int a_id) {
    AssetInstances::GiveBack(m_phontom);
    m_phontom = AssetInstances::Create(a_path, false);
    CharacterCombineSkinned* model = GetModel(a_id);
    // Without a model the new phantom stays loaded but unattached, and `m_phontom` still holds it
    // for the next replacement or `Dispose`.
    if (!m_phontom || !model || !model->GetGraph())
        return;
    Transform* graph = model->GetGraph()->GetTransform();
    Transform* phantom = AssetInstances::TransformOf(m_phontom);
    // As a child of the model's graph, the phantom follows the model when it is moved, turned or
    // scaled.
    phantom->SetParent(graph, false);
    phantom->SetLocalPosition(a_pos);
    if (GameObject* shadow = GetShadow(ActorKey(a_id))) {
        shadow->GetTransform()->SetLocalEulerAngles({90, 0, 0});
        shadow->GetTransform()->SetParent(graph, false);
    }
}

void UIEntityModel::DestoryPhontom() {
    AssetInstances::GiveBack(m_phontom);
}

void UIEntityModel::Dispose() {
    if (m_sceneRequest) {
        // The stage may be destroyed after the world or the scene manager has gone, so the unload
        // is attempted only while both exist.
        if (Scene* scene = m_sceneRequest->GetScene(); scene && World::TryCurrent())
            if (SceneManager* scenes = SceneManager::TryCurrent())
                scenes->UnloadScene(*scene);
        m_sceneRequest = nullptr;
        // Assets are released as their last holder lets go, so no sweep of unused assets is needed.
        LightmapSettings::Clear();
    }
    // Replacing the token expires the copy held by a pending load, and the fresh one lets this
    // object load a scene again after `Dispose`.
    m_alive = std::make_shared<int>(0);
    // The stage ends here. Its callback often holds the stage itself, and kept, it would keep the stage
    // alive for as long as the script runs.
    m_sceneLoadComplete = nullptr;
    // Models, bubbles and shadows are given back before the stage instance they may hang under,
    // each through its own holder.
    DestroyModel(-1);
    // The phantom may stand apart from every model; it goes with the stage.
    AssetInstances::GiveBack(m_phontom);
    AssetInstances::GiveBack(m_sceneRoot);
    m_round = nullptr;
    m_lightMap = nullptr;
    m_camera = nullptr;
}

}  // namespace korvane
