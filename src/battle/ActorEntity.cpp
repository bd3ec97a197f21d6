/*
 * Turns a script's orders for one battle unit into engine objects: a combined character model, its
 * decorations, a pet, effects and screen markers. Init builds everything under the battle map, and
 * Release takes it down again, both for a rebuild and as the first half of Dispose. Between the
 * two, position and facing calls mostly set targets on a PositionController attached to the model,
 * while animator, effect and camera calls are passed on at once. Engine objects are held through
 * handles that may be empty, so methods test them first and fall back to doing nothing or
 * returning a neutral value.
 */
#include "battle/ActorEntity.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "base/ErrorLog.h"
#include "battle/BattleMap.h"
#include "battle/CameraController.h"
#include "battle/GrassManager.h"
#include "battle/MiniMap.h"
#include "character/AnimationVariable.h"
#include "character/CharacterCombineSkinned.h"
#include "core/AssetManager.h"
#include "core/UtilityLookup.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "math/LMathExtension.h"
#include "ui/GuiManager.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiImage.h"

namespace korvane {
// Starting at idle gives the first PlayState call a valid bool to switch off.
ActorEntity::ActorEntity() : lastAnimId(AnimationVariable::ANIM_IS_IDLE) {}

// Safe to run after an explicit Dispose, because Release leaves the handles and owners it gives
// back empty.
ActorEntity::~ActorEntity() {
    Dispose();
}

// Returns null when the object cannot be created, and logs a thrown error instead of passing it
// on. A missing ring or shadow therefore never stops Init; GetRing and the similar getters then
// return null.
std::shared_ptr<AssetObj> ActorEntity::Decoration(const std::string& a_path, Transform* a_parent) {
    std::shared_ptr<AssetObj> asset;
    try {
        asset = AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, true);
    } catch (const std::exception& error) {
        ErrorLog::Error("{0}", error.what());
        return nullptr;
    }
    GameObject* object = asset ? asset->GetGameObject() : nullptr;
    if (!object)
        return nullptr;
    object->GetTransform()->SetParent(a_parent, false);
    object->SetActive(true);
    return asset;
}

// The map is checked before Release, so a call that throws leaves the unit built earlier
// untouched.
void ActorEntity::Init(const CombineSkin& a_skin, bool a_isPlayer) {
    BattleMap* map = BattleMap::GetInstance();
    if (!map)
        throw std::runtime_error("ActorEntity.Init: there is no battle map");
    // The unit built before goes, but what the script gave the unit itself stays: its place among
    // the grass's occupants and its head-up display.
    Release();
    m_skinned = std::make_unique<CharacterCombineSkinned>(a_skin, false);
    GameObject* graph = m_skinned->GetGraph();
    // Release has already emptied m_graph, so leaving here makes IsInitialized false and the other
    // methods fall through their guards.
    if (!graph) {
        m_skinned = nullptr;
        return;
    }
    m_graph = graph;
    graph->SetActive(true);
    m_graphTransform = graph->GetTransform();
    model = Utility::FindChild(m_graphTransform.Get(), "model");
    m_graphTransform->SetParent(map->actorRoot.Get(), false);

    // A model that already carries a controller keeps it, so there are never two of them easing
    // the same transform from here.
    m_positionController = graph->GetComponent<PositionController>();
    if (!m_positionController)
        m_positionController = graph->AddComponent<PositionController>();
    // This is a plain pointer back to the unit, which is why Release disposes the controller
    // before forgetting it.
    m_positionController->actor = this;
    m_animator = graph->GetComponentInChildren<Animator>(true);

    // Both calls return silently without a controller, so they have to come after it is attached.
    UpdatePosition(0, 0, 0);
    UpdateRotation(0, -1, 0);
    m_effectHolder = std::make_unique<EffectHolderCommon>();
    m_effectHolder->Initialize(m_graphTransform.Get());
    m_checkDanger = false;
    m_isPlayer = a_isPlayer;

    // The indicator hangs under the map's effect root, not under the model. It does not move along
    // with the unit and needs UpdateIndicatorPosition to place it.
    m_indicator = Decoration(kIndicatorPath, map->effectRoot.Get());
    // A model without a "Bottom" node gets no ring, shadow or arrow, and the calls that use them
    // do nothing.
    if (Transform* bottom = Utility::FindChild(m_graphTransform.Get(), "Bottom")) {
        m_quan = Decoration(kRingPath, bottom);
        m_shadow = Decoration(kShadowPath, bottom);
        if (GameObject* ring = GetRing()) {
            m_arrow = Utility::FindChild(ring->GetTransform(), "arrow");
            if (Transform* arrow = m_arrow.Get())
                arrow->GetGameObject()->SetActive(false);
            // Units other than the player's keep an active ring with alpha 0, so SetArrowRotation
            // still has an object to turn.
            if (auto* sprite = ring->GetComponent<SpriteRenderer>())
                sprite->SetColor({1, 1, 1, a_isPlayer ? 1.0f : 0.0f});
        }
    }
    miniMapObj = nullptr;
    m_miniMap = nullptr;
    m_alpha = 1;
    bCheck = true;
    bInGrass = false;
}

// Sets only the goal; the model's transform is not touched here. Without a controller even
// m_target keeps its old value.
void ActorEntity::UpdatePosition(float a_x, float a_y, float a_z) {
    if (!m_positionController)
        return;
    m_target = {a_x, a_y, a_z};
    m_positionController->targetPosition = m_target;
}

void ActorEntity::UpdatePosition(const QMath::LVector3& a_pos) {
    const Vector3 position = QMath::LMathExtension::ToVector3(a_pos);
    UpdatePosition(position.x, position.y, position.z);
}

void ActorEntity::UpdateRotation(float a_ax, float a_ay, float a_az) {
    PositionController* controller = m_positionController.Get();
    if (!controller)
        return;
    const Vector3 direction{a_ax, a_ay, a_az};
    // The turn is measured from the previous target, not from the angle the model currently shows,
    // so it must be read before targetRotation is overwritten below. From yaw 0 to 120 the offset
    // is 0.8; from 0 to exactly 90 it is 0.4.
    const float from = Quaternion::LookRotation(controller->targetRotation).GetEulerAngles().y;
    const float to = Quaternion::LookRotation(direction).GetEulerAngles().y;
    controller->rotationOffset = std::fabs(from - to) > 90 ? 0.8f : 0.4f;
    m_vecRotation = direction;
    controller->targetRotation = direction;
}

void ActorEntity::UpdateRotation(const QMath::LVector3& a_rot) {
    const Vector3 direction = QMath::LMathExtension::ToVector3(a_rot);
    UpdateRotation(direction.x, direction.y, direction.z);
}

void ActorEntity::UpdatePositionImmediatery(float a_x, float a_y, float a_z) {
    Transform* graph = m_graphTransform.Get();
    if (!graph)
        return;
    m_target = {a_x, a_y, a_z};
    UpdateIndicatorPosition(m_target);
    // The model has to move before the next two steps, since the display is placed from the
    // model's position and the camera follows its transform.
    graph->SetLocalPosition(m_target);
    UpdateHeader();
    if (CameraController* camera = cameraController.Get())
        camera->UpdateGraphImmeditery();
}

void ActorEntity::UpdateScale(float a_value) {
    if (Transform* graph = m_graphTransform.Get())
        graph->SetLocalScale({a_value, a_value, a_value});
}

// With columns 0 to 10 the limits become 0.5 and 9.5. Until the first call all four are 0, and no
// position lies strictly between 0 and 0, so IsDanger would report danger everywhere once the test
// is on.
void ActorEntity::UpdateMapBorder(int a_colMin, int a_colMax, int a_rowMin, int a_rowMax) {
    m_mapColMin = static_cast<float>(a_colMin) + 0.5f;
    m_mapColMax = static_cast<float>(a_colMax) - 0.5f;
    m_mapRowMin = static_cast<float>(a_rowMin) + 0.5f;
    m_mapRowMax = static_cast<float>(a_rowMax) - 0.5f;
}

void ActorEntity::UpdateDanger(bool a_status) {
    m_checkDanger = a_status;
}

bool ActorEntity::IsDanger() const {
    const Transform* graph = m_graphTransform.Get();
    if (!m_isPlayer || !m_checkDanger || !graph)
        return false;
    const Vector3& position = graph->GetLocalPosition();
    // The comparisons are strict: with limits 0.5 and 9.5, x = 9.5 is already outside. Leaving the
    // area on one axis is enough.
    const bool insideX = position.x > m_mapColMin && position.x < m_mapColMax;
    const bool insideZ = position.z > m_mapRowMin && position.z < m_mapRowMax;
    return !insideX || !insideZ;
}

bool ActorEntity::IsInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax) const {
    const Transform* graph = m_graphTransform.Get();
    if (!bCheck || !graph)
        return false;
    const Vector3& position = graph->GetLocalPosition();
    // The ground plane is x and z, so the rectangle's y range is compared with the model's z.
    return position.x > a_xMin && position.x < a_xMax && position.z > a_yMin && position.z < a_yMax;
}

// Walks the renderers below the model node only, looked up afresh on each call. A ridden pet is
// not below that node, which is why callers switch it separately through SetPetActive.
template <class F>
void ActorEntity::ForModelRenderers(const F& a_call) const {
    if (const Transform* body = model.Get())
        for (Renderer* renderer : body->GetGameObject()->GetComponentsInChildren<Renderer>(true))
            a_call(*renderer);
}

// Only renderers and decorations are switched. The model's root object stays active, so the unit
// can still be moved and animated while hidden.
void ActorEntity::SetActive(bool a_status) {
    ForModelRenderers([a_status](Renderer& a_renderer) { a_renderer.SetEnabled(a_status); });
    SetPetActive(a_status);
    ShowUI(a_status);
}

void ActorEntity::ShowUI(bool a_status) {
    for (const auto& decoration : {m_indicator, m_quan, m_shadow})
        if (GameObject* object = decoration ? decoration->GetGameObject() : nullptr)
            object->SetActive(a_status);
    // A display may be bound before the unit is built; it is left alone until there is a model to
    // go with it.
    GuiObject* header = m_graph ? m_header.Get() : nullptr;
    if (!header)
        return;
    if (a_status) {
        header->Show(false, {});
        return;
    }
    // Control 2 is hidden on its own before the whole display. The branch that shows the display
    // does not bring it back.
    if (GuiImage* image = ToImage(header->GetControl(2)))
        image->Hide();
    header->Hide(false, {});
}

void ActorEntity::Perspective() {
    ForModelRenderers([](Renderer& a_renderer) { a_renderer.SetEnabled(false); });
    SetPetActive(false);
    ShowUI(false);
    // ShowUI has just hidden the shadow with the other decorations, so it must be switched on
    // again afterwards.
    if (GameObject* shadow = GetShadow())
        shadow->SetActive(true);
}

void ActorEntity::SetPetActive(bool a_active) {
    if (pet)
        pet->SetRendererActive(a_active);
}

void ActorEntity::SetArrowShow(bool a_status) {
    if (Transform* arrow = m_arrow.Get())
        arrow->GetGameObject()->SetActive(a_status);
}

void ActorEntity::SetArrowRotation(float a_r) {
    // The 90 degrees about x lay the ring flat, and the angle is negated: 45 becomes a z rotation
    // of -45. The arrow is a child of the ring and turns with it.
    if (GameObject* ring = GetRing())
        ring->GetTransform()->SetLocalEulerAngles({90, 0, -a_r});
}

// The alpha is remembered even without a model, and the renderer list is rebuilt from the current
// model on each call.
void ActorEntity::UpdatePlotAlpha(float a_alpha) {
    m_alpha = a_alpha;
    renderers.clear();
    GameObject* graph = m_graph.Get();
    if (!graph)
        return;
    for (SkinnedMeshRenderer* renderer : graph->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        renderers.emplace_back(renderer);
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            // At alpha 0.5 a marked material gets 0 and the others get 0.5; at 1 all of them get
            // 1, so a full fade-in brings the marked ones back.
            const bool vanishes = a_alpha < 1 && material->GetInt("_IsTransprent") == 1;
            material->SetFloat("_Transparency", vanishes ? 0.0f : a_alpha);
        }
    }
}

void ActorEntity::UpdateIndicatorPosition(const Vector3& a_pos) {
    // Snaps to the nearest whole cell with halves going up: 2.4 gives 2, 2.5 gives 3 and -0.5
    // gives 0, where std::round would give -1. The height is fixed at 0.1 whatever the unit's own.
    m_indicatorPosition = {std::floor(a_pos.x + 0.5f), 0.1f, std::floor(a_pos.z + 0.5f)};
    if (GameObject* indicator = GetIndicator())
        indicator->GetTransform()->SetLocalPosition(m_indicatorPosition);
}

void ActorEntity::BindHeader(GuiObject* a_header) {
    m_header = a_header;
}

void ActorEntity::UpdateHeader() {
    // Without a model GetCurrentWorldPosition returns zero, which would throw the display to the
    // origin.
    if (!m_graph)
        return;
    if (GuiObject* header = m_header.Get()) {
        const Vector3 position = GetCurrentWorldPosition(30);
        header->SetWorldPosition(position.x, position.y, 0);
    }
}

Vector3 ActorEntity::GetCurrentWorldPosition(float a_height) const {
    const Transform* graph = m_graphTransform.Get();
    if (!graph)
        return {};
    Vector3 position = graph->GetPosition();
    BattleMap* map = BattleMap::GetInstance();
    const Camera* scene = map ? map->sceneCamera.Get() : nullptr;
    const GuiManager* gui = GuiManager::Find();
    // Both cameras are needed: the battle camera projects the point to the screen, and the UI
    // camera carries it back into its own world.
    if (const Camera* ui = gui ? gui->GetUiCamera() : nullptr; scene && ui)
        position = ui->ScreenToWorldPoint(scene->WorldToScreenPoint(position));
    // Added after the conversion, so the height is in UI units and does not shrink with distance
    // from the battle camera.
    position.y += a_height;
    return position;
}

void ActorEntity::BindCamera() {
    BattleMap* map = BattleMap::GetInstance();
    if (!map || !m_graphTransform)
        return;
    map->UpdateCameraTarget(m_graphTransform.Get());
    // Keeping the controller marks this unit as bound, which lets a jump refresh the camera and
    // UntieCamera release it.
    cameraController = map->cameraController;
}

void ActorEntity::UntieCamera() {
    // A unit holding no controller leaves the map's camera target alone, so untying it cannot take
    // the camera from another unit.
    if (BattleMap* map = BattleMap::GetInstance(); map && cameraController)
        map->UpdateCameraTarget(nullptr);
    cameraController = nullptr;
}

// Must follow Init, which clears both fields. Each unit gets a marker, but only the player's unit
// keeps the minimap itself, because its position alone moves the minimap camera.
void ActorEntity::SetMiniMapObject(const std::shared_ptr<MiniMap>& a_miniMap, const std::string& a_path) {
    if (!a_miniMap || !m_graph)
        return;
    miniMapObj = a_miniMap->CreateActor(a_path);
    if (m_isPlayer)
        m_miniMap = a_miniMap;
}

void ActorEntity::UpdateMiniMapCamera() {
    const Transform* graph = m_graphTransform.Get();
    if (!graph)
        return;
    const Vector3& position = graph->GetLocalPosition();
    if (Transform* marker = miniMapObj.Get())
        marker->SetLocalPosition(position);
    if (m_isPlayer && m_miniMap)
        m_miniMap->UpdateCameraPosition(position.x, position.z);
}

void ActorEntity::RidePet(const std::string& a_path) {
    // The old pet goes first, so a new one that fails to load leaves the unit with none.
    DestroyPet();
    if (!m_graphTransform)
        return;
    // Held locally until its Init succeeds, so the member never refers to a half-built pet.
    auto ridden = std::make_unique<PetEntity>();
    try {
        ridden->Init(a_path, m_graphTransform.Get());
    } catch (const std::exception& error) {
        ErrorLog::Error("{0}", error.what());
        return;
    }
    pet = std::move(ridden);
    // When the pet has no saddle node the pet is still kept, and the model stays where it was.
    if (Transform* saddle = pet->node.Get(); saddle && model) {
        model->SetParent(saddle, false);
        model->SetLocalEulerAngles({90, 0, 0});
    }
}

void ActorEntity::DestroyPet() {
    if (!pet)
        return;
    // The model hangs under the pet's saddle and must be moved back before the pet is destroyed,
    // or it would go along with it.
    if (model && m_graphTransform)
        model->SetParent(m_graphTransform.Get(), false);
    pet->Destroy();
    pet = nullptr;
}

void ActorEntity::AddKeyboardListener(Callback<void(int, bool)> a_call) {
    if (KeyboardCtrl* input = m_inputCtrl.Get())
        input->moveCallBack = std::move(a_call);
}

void ActorEntity::RemoveKeyboardListener() {
    if (KeyboardCtrl* input = m_inputCtrl.Get())
        input->moveCallBack = nullptr;
}

void ActorEntity::PlayState(int a_hash, float a_speed) {
    Animator* animator = m_animator.Get();
    if (!animator)
        return;
    // The old bool is cleared before the new one is set. When both are the same state it ends up
    // on; the reverse order would switch it off.
    animator->SetBool(lastAnimId, false);
    animator->SetBool(a_hash, true);
    lastAnimId = a_hash;
    animator->SetSpeed(a_speed);
}

void ActorEntity::PlayIdle(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_IDLE, a_speed);
}
void ActorEntity::PlayMove(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_MOVE, a_speed);
}
void ActorEntity::PlayTrap(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_TRAP, a_speed);
}
void ActorEntity::PlayPrepare(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_PREPARE, a_speed);
}
void ActorEntity::PlayRescued(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_RESCUED, a_speed);
}
void ActorEntity::PlaySlip(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_SLIP, a_speed);
}
void ActorEntity::PlayRider(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_RIDER, a_speed);
}
void ActorEntity::PlayRiderDown(float a_speed) {
    PlayState(AnimationVariable::ANIM_IS_RIDERDOWN, a_speed);
}

// Bypasses PlayState, so lastAnimId still names the state before death. A later PlayState clears
// that one and leaves the dead bool on.
void ActorEntity::PlayDead(float a_speed) {
    if (Animator* animator = m_animator.Get()) {
        animator->SetBool(AnimationVariable::ANIM_IS_DEAD, true);
        animator->SetSpeed(a_speed);
    }
}

bool ActorEntity::IsPlayrMoving() const {
    const Animator* animator = m_animator.Get();
    // Asks the animator rather than lastAnimId, so a unit that dies while moving still counts as
    // moving until another state is played.
    return animator && animator->GetBool(AnimationVariable::ANIM_IS_MOVE);
}

// This and the play calls below return 0 when there is no effect holder, and the holder's id
// otherwise.
int ActorEntity::PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                           int a_part) {
    return m_effectHolder ? m_effectHolder->PlayImage(a_strPath, a_pos, a_scale, a_part) : 0;
}

int ActorEntity::PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                           const std::string& a_animate, bool a_loop, int a_nLoopDuration) {
    return m_effectHolder ? m_effectHolder->PlaySpine(a_strPath, a_pos, a_scale, a_animate, a_loop, a_nLoopDuration)
                          : 0;
}

int ActorEntity::PlayAnimator(const std::string& a_strPath, const std::string& a_animation, const Vector3Int& a_pos,
                              const Vector3Int& a_scale, bool a_bLoop, int a_part) {
    return m_effectHolder ? m_effectHolder->PlayAnimator(a_strPath, a_animation, a_pos, a_scale, a_bLoop, a_part) : 0;
}

int ActorEntity::PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                         int a_nLoopDuration, int a_part) {
    return m_effectHolder ? m_effectHolder->PlayPar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration, a_part) : 0;
}

int ActorEntity::PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                              bool a_bLoop, int a_nLoopDuration) {
    return m_effectHolder ? m_effectHolder->PlayScenePar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration) : 0;
}

void ActorEntity::StopEffect(int a_nGUID) {
    if (m_effectHolder)
        m_effectHolder->StopEffect(a_nGUID);
}

EffectBase* ActorEntity::GetEffectByGUID(int a_nGUID) {
    return m_effectHolder ? m_effectHolder->GetEffectByGUID(a_nGUID) : nullptr;
}

bool ActorEntity::IsEffectFinished(int a_nGUID) {
    // Without a holder each effect counts as finished, so a caller waiting for one to end is not
    // kept waiting.
    return m_effectHolder ? m_effectHolder->IsEffectFinished(a_nGUID) : true;
}

void ActorEntity::UpdateEffects(int a_timeElapsed) {
    // Held for the update: an effect's animation event may run a script that disposes or rebuilds
    // this unit, which lets the holder go.
    if (const std::shared_ptr<EffectHolderCommon> holder = m_effectHolder)
        holder->UpdateEffects(a_timeElapsed);
}

void ActorEntity::SetAnimatorSpeed(float a_speed) {
    if (m_effectHolder)
        m_effectHolder->SetAnimatorSpeed(a_speed);
}

void ActorEntity::ClearEffects() {
    if (m_effectHolder)
        m_effectHolder->ClearEffects();
}

void ActorEntity::PauseEffect(int a_nGUID) {
    if (m_effectHolder)
        m_effectHolder->PauseEffect(a_nGUID);
}

void ActorEntity::ResetEffect(int a_nGUID) {
    if (m_effectHolder)
        m_effectHolder->ResetEffect(a_nGUID);
}

void ActorEntity::UpdateGraph(int a_timeElapsed) {
    UpdateEffects(a_timeElapsed);
}

// Takes ownership either way: a holder passed while the unit has one is destroyed on return. An
// adopted holder lasts until the next Init, which replaces it with its own.
void ActorEntity::SetEffectHolder(std::unique_ptr<EffectHolderCommon> a_holder) {
    if (!m_effectHolder)
        m_effectHolder = std::move(a_holder);
}

// Goes further than Release by also dropping what a rebuild keeps: the place among the grass's
// occupants and the display.
void ActorEntity::Dispose() {
    Release();
    GrassManager::RemoveActor(this);
    m_header = nullptr;
}

// Order matters: the pet goes while the model and its root can still be reattached, and effects
// and controller go before the character they are attached to. The player flag, map borders and
// last animation id are left as they are.
void ActorEntity::Release() {
    DestroyPet();
    if (KeyboardCtrl* input = m_inputCtrl.Get())
        input->moveCallBack = nullptr;
    m_inputCtrl = nullptr;
    if (m_effectHolder)
        m_effectHolder->ClearEffects();
    m_effectHolder = nullptr;
    if (PositionController* controller = m_positionController.Get())
        controller->Dispose();
    m_positionController = nullptr;
    // Each decoration is taken out of the unit before it goes back, so a second dispose finds none.
    for (std::shared_ptr<AssetObj>* decoration : {&m_indicator, &m_quan, &m_shadow})
        if (std::shared_ptr<AssetObj> asset = std::move(*decoration))
            AssetManager::Get()->DestroyObject(asset);
    m_arrow = nullptr;
    // Forgotten, not untied: the rig may follow another unit by now, and a destroyed model reads
    // as no target anyway.
    cameraController = nullptr;
    miniMapObj = nullptr;
    m_miniMap = nullptr;
    // Moved out of the member first, so a call that comes back into Release during the disposal
    // finds nothing to dispose twice.
    if (std::unique_ptr<CharacterCombineSkinned> skinned = std::move(m_skinned))
        skinned->Dispose();
    m_graph = nullptr;
    m_graphTransform = nullptr;
    model = nullptr;
    m_animator = nullptr;
    renderers.clear();
}

}  // namespace korvane
