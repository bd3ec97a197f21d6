/*
 * Registers the visible side of a battle with the script domain: skins, the model stage, the map
 * and minimap, bullets, actors and grass. `BindBattleView` calls one helper for each group, with
 * the map before the grass because `PlotGrass` builds on `PlotEnity`. Most entries forward
 * straight to C++ methods; casts pick overloads, and lambdas adapt pointer ownership. One step
 * reaches beyond the domain: `BindGrass` also installs a handler on the quadtree manager.
 */
#include <memory>
#include <string>

#include "battle/ActorEntity.h"
#include "battle/BattleMap.h"
#include "battle/BlockPlot.h"
#include "battle/BulletEntity.h"
#include "battle/GrassManager.h"
#include "battle/MiniMap.h"
#include "battle/PlotEnity.h"
#include "battle/PlotGrass.h"
#include "battle/UIEntityModel.h"
#include "character/CombineSkin.h"
#include "engine/render/Texture.h"
#include "host/bindings/Bindings.h"
#include "math/spatial/QTreeManager.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// A script creates the object and fills in its parts one by one. The parts are plain fields, so
// assigning one runs no C++ code; `IsUpdateSkin` is the one method bound.
void BindSkins(ScriptDomain& a_domain) {
    a_domain.Class<CombineSkin>("CombineSkin")
        .Constructor<>()
        .Field("skeleton", &CombineSkin::skeleton)
        .Field("body", &CombineSkin::body)
        .Field("face", &CombineSkin::face)
        .Field("head", &CombineSkin::head)
        .Field("wing", &CombineSkin::wing)
        .Field("wingAnimation", &CombineSkin::wingAnimation)
        .Field("equipment_face", &CombineSkin::equipment_face)
        .Method("IsUpdateSkin", &CombineSkin::IsUpdateSkin);
}

void BindStage(ScriptDomain& a_domain) {
    using M = UIEntityModel;
    // Objects are made through `SharedConstructor`, as for the minimap, bullets and actors below.
    // The binding enforces no order between `Init`, the updates and `Dispose`, so that is left to
    // the script and the class. `loadSceneComplete` has a null getter: scripts can set the
    // callback but not read it back. The quoted names, `DestoryPhontom` among them, are what
    // scripts call, so changing a spelling here breaks them.
    a_domain.Class<M>("UIEntityModel")
        .SharedConstructor<>()
        .Method("Init", &M::Init)
        .Method("GetModeWorldPosition", &M::GetModeWorldPosition)
        .Method("LoadScene", &M::LoadScene)
        .Method("SetCameraActive", &M::SetCameraActive)
        .Method("SetSceneCameraActive", &M::SetSceneCameraActive)
        .Method("SetSceneActive", &M::SetSceneActive)
        .Method("LoadLightMap", &M::LoadLightMap)
        .Method("UpdateModel", &M::UpdateModel)
        .Method("DestroyModel", &M::DestroyModel)
        .Method("Dispose", &M::Dispose)
        .Method("IsAnimateEnd", &M::IsAnimateEnd)
        .Method("PlayResult", &M::PlayResult)
        .Method("PlaySelect", &M::PlaySelect)
        .Method("PlayRandomIdle", &M::PlayRandomIdle)
        .Method("SetModelRotation", &M::SetModelRotation)
        .Method("UpdateLayer", &M::UpdateLayer)
        .Method("UpdateModePosition", &M::UpdateModePosition)
        .Method("UpdateModeScale", &M::UpdateModeScale)
        .Method("UpdateCameraPosition", &M::UpdateCameraPosition)
        .Method("UpdateCameraRotation", &M::UpdateCameraRotation)
        .Method("UpdateBubble", &M::UpdateBubble)
        .Method("UpdateBubblePosition", &M::UpdateBubblePosition)
        .Method("UpdateBubbleScale", &M::UpdateBubbleScale)
        .Method("SetBubbleActive", &M::SetBubbleActive)
        .Method("StartRoundAction", &M::StartRoundAction)
        .Method("StopRoundAction", &M::StopRoundAction)
        .Method("UpdateRoundLong", &M::UpdateRoundLong)
        .Method("UpdatePhontom", &M::UpdatePhontom)
        .Method("DestoryPhontom", &M::DestoryPhontom)
        .Property("loadSceneComplete", nullptr, &M::SetLoadSceneComplete);
}

void BindMap(ScriptDomain& a_domain) {
    // Registered without members, so that scripts can hold a texture and pass it on, as
    // `SetCaremaTargetTexture` below expects.
    a_domain.Class<Texture, Object>("Texture");
    // Also the base of `PlotGrass`, which `BindGrass` registers later; these three methods are not
    // bound again there.
    a_domain.Class<PlotEnity, Component>("PlotEnity")
        .Method("UpdatePlotAlpha", &PlotEnity::UpdatePlotAlpha)
        .Method("PlayAnimation", &PlotEnity::PlayAnimation)
        .Method("Dispose", &PlotEnity::Dispose);

    // `Instance` is a static property with a setter, so scripts can replace the current map as
    // well as read it. `id`, `row` and `col` are plain fields, and writing them does not by itself
    // rebuild anything. The effect methods from `PlayImage` to `ResetEffect` have counterparts of
    // the same names on `ActorEntity`. The two sets are bound separately, so a new effect method
    // has to be added in both places if scripts are to use maps and actors alike.
    a_domain.Class<BattleMap, Component>("BattleMap")
        .StaticProperty("Instance", &BattleMap::GetInstance, &BattleMap::SetInstance)
        .Method("CreateMapObject", &BattleMap::CreateMapObject)
        .Method("DestoryMapObject", &BattleMap::DestoryMapObject)
        .Method("SceneShake", &BattleMap::SceneShake)
        .Method("DragCamera", &BattleMap::DragCamera)
        .Method("RemovePlot", &BattleMap::RemovePlot)
        .Field("id", &BattleMap::id)
        .Field("row", &BattleMap::row)
        .Field("col", &BattleMap::col)
        .Method("GetPlot", &BattleMap::GetPlot)
        .Method("PlayImage", &BattleMap::PlayImage)
        .Method("PlaySpine", &BattleMap::PlaySpine)
        .Method("PlayAnimator", &BattleMap::PlayAnimator)
        .Method("PlayPar", &BattleMap::PlayPar)
        .Method("PlayScenePar", &BattleMap::PlayScenePar)
        .Method("StopEffect", &BattleMap::StopEffect)
        .Method("IsEffectFinished", &BattleMap::IsEffectFinished)
        .Method("UpdateEffects", &BattleMap::UpdateEffects)
        .Method("SetAnimatorSpeed", &BattleMap::SetAnimatorSpeed)
        .Method("ClearEffects", &BattleMap::ClearEffects)
        .Method("PauseEffect", &BattleMap::PauseEffect)
        .Method("ResetEffect", &BattleMap::ResetEffect)
        // A picture the script holds is shared with its other users; nil draws to the screen.
        .Method("SetCaremaTargetTexture",
                [](BattleMap& a_map, Texture* a_texture) {
                    // The script passes a raw pointer, but the map takes shared ownership.
                    // `weak_from_this().lock()` finds the existing owners and joins them; building
                    // a new `shared_ptr` from the raw pointer would create a second owner and
                    // delete the texture twice. For a texture that no `shared_ptr` owns, `lock`
                    // gives null, which has the same effect as nil, whereas `shared_from_this`
                    // would throw.
                    a_map.SetCaremaTargetTexture(a_texture ? a_texture->weak_from_this().lock() : nullptr);
                })
        .Method("UpdateCameraRange", &BattleMap::UpdateCameraRange)
        .Method("UpdateGraph", &BattleMap::UpdateGraph)
        .Method("UpdateCameraTarget", &BattleMap::UpdateCameraTarget);

    // Made by scripts and not reached through a static instance as `BattleMap` is. Its cleanup
    // method is called `Destroy`, while the map stage, bullets and actors use other names or
    // `Dispose`, so scripts cannot treat them all the same way.
    a_domain.Class<MiniMap>("MiniMap")
        .SharedConstructor<>()
        .Method("Init", &MiniMap::Init)
        .Method("SetAllCameraEnable", &MiniMap::SetAllCameraEnable)
        .Method("UpdateCameraPosition", &MiniMap::UpdateCameraPosition)
        .Method("Destroy", &MiniMap::Destroy)
        .Method("SetPlaneSize", &MiniMap::SetPlaneSize)
        .Method("CreateObstacle", &MiniMap::CreateObstacle)
        .Method("CreateActor", &MiniMap::CreateActor);
}

void BindBullets(ScriptDomain& a_domain) {
    using B = BulletEntity;
    // Both `PlayAnimation` overloads take one argument, so the type decides and not the count: a
    // text goes to the string version, a number such as 0.5 to the float version. The casts are
    // needed because the address of an overloaded method is ambiguous. `bCheck` and `bHideGrass`
    // are direct fields without any setter logic.
    a_domain.Class<B>("BulletEntity")
        .SharedConstructor<>()
        .Method("Init", &B::Init)
        .Method("Dispose", &B::Dispose)
        .Method("InitCurve", &B::InitCurve)
        .Method("BeginCurve", &B::BeginCurve)
        .Method("EndCurve", &B::EndCurve)
        .Method("PlayAnimation", static_cast<void (B::*)(const std::string&)>(&B::PlayAnimation))
        .Method("PlayAnimation", static_cast<void (B::*)(float)>(&B::PlayAnimation))
        .Method("SetActive", &B::SetActive)
        .Method("SetChildActive", &B::SetChildActive)
        .Method("PlayChildAnimation", &B::PlayChildAnimation)
        .Method("SetChildAnimStatus", &B::SetChildAnimStatus)
        .Method("IsInGrass", &B::IsInGrass)
        .Method("SetPerspective", &B::SetPerspective)
        .Method("UpdatePosition", &B::UpdatePosition)
        .Method("UpdateRotation", &B::UpdateRotation)
        .Field("bCheck", &B::bCheck)
        .Field("bHideGrass", &B::bHideGrass);
}

// The two aliases name the overload signatures used in the casts below: three separate floats, or
// one `QMath::LVector3`.
void BindActors(ScriptDomain& a_domain) {
    using A = ActorEntity;
    using V3 = void (A::*)(float, float, float);
    using L3 = void (A::*)(const QMath::LVector3&);
    // `UpdatePosition` and `UpdateRotation` are each bound twice, so a script may call
    // `UpdatePosition(1, 2, 3)` or pass a single vector. `LVector3` is not registered in this
    // function. Several methods come in pairs, such as `BindCamera` with `UntieCamera` and
    // `AddKeyboardListener` with `RemoveKeyboardListener`; the binding does not match them up, so
    // a script that calls the first has to see to the second. `bInGrass` can be written directly,
    // whereas `IsInGrass` is a method call.
    a_domain.Class<A>("ActorEntity")
        .SharedConstructor<>()
        .Method("Init", &A::Init)
        .Method("UpdatePosition", static_cast<V3>(&A::UpdatePosition))
        .Method("UpdatePosition", static_cast<L3>(&A::UpdatePosition))
        .Method("UpdatePositionImmediatery", &A::UpdatePositionImmediatery)
        .Method("UpdateRotation", static_cast<V3>(&A::UpdateRotation))
        .Method("UpdateRotation", static_cast<L3>(&A::UpdateRotation))
        .Method("UpdateScale", &A::UpdateScale)
        .Method("UpdateMapBorder", &A::UpdateMapBorder)
        .Method("UpdateDanger", &A::UpdateDanger)
        .Method("IsDanger", &A::IsDanger)
        .Method("SetActive", &A::SetActive)
        .Method("SetArrowShow", &A::SetArrowShow)
        .Method("Perspective", &A::Perspective)
        .Method("UpdatePlotAlpha", &A::UpdatePlotAlpha)
        .Method("BindCamera", &A::BindCamera)
        .Method("UntieCamera", &A::UntieCamera)
        .Method("BindHeader", &A::BindHeader)
        .Method("GetCurrentWorldPosition", &A::GetCurrentWorldPosition)
        .Method("RidePet", &A::RidePet)
        .Method("DestroyPet", &A::DestroyPet)
        .Method("AddKeyboardListener", &A::AddKeyboardListener)
        .Method("PlayIdle", &A::PlayIdle)
        .Method("PlayMove", &A::PlayMove)
        .Method("PlayTrap", &A::PlayTrap)
        .Method("PlayDead", &A::PlayDead)
        .Method("PlayPrepare", &A::PlayPrepare)
        .Method("PlayRescued", &A::PlayRescued)
        .Method("PlaySlip", &A::PlaySlip)
        .Method("PlayRider", &A::PlayRider)
        .Method("PlayRiderDown", &A::PlayRiderDown)
        .Method("PlayReleaseSkill", &A::PlayReleaseSkill)
        .Method("IsPlayrMoving", &A::IsPlayrMoving)
        .Method("PlayImage", &A::PlayImage)
        .Method("PlayAnimator", &A::PlayAnimator)
        .Method("PlayPar", &A::PlayPar)
        .Method("PlayScenePar", &A::PlayScenePar)
        .Method("PlaySpine", &A::PlaySpine)
        .Method("StopEffect", &A::StopEffect)
        .Method("IsEffectFinished", &A::IsEffectFinished)
        .Method("UpdateEffects", &A::UpdateEffects)
        .Method("SetAnimatorSpeed", &A::SetAnimatorSpeed)
        .Method("ClearEffects", &A::ClearEffects)
        .Method("PauseEffect", &A::PauseEffect)
        .Method("ResetEffect", &A::ResetEffect)
        .Method("UpdateGraph", &A::UpdateGraph)
        .Method("IsPlayer", &A::IsPlayer)
        .Method("IsInGrass", &A::IsInGrass)
        .Method("ShowUI", &A::ShowUI)
        .Method("SetPetActive", &A::SetPetActive)
        .Method("SetArrowRotation", &A::SetArrowRotation)
        .Method("UpdateIndicatorPosition", &A::UpdateIndicatorPosition)
        .Method("UpdateHeader", &A::UpdateHeader)
        .Method("UpdateMiniMapCamera", &A::UpdateMiniMapCamera)
        .Method("RemoveKeyboardListener", &A::RemoveKeyboardListener)
        .Field("bInGrass", &A::bInGrass)
        .Method("SetMiniMapObject", &A::SetMiniMapObject)
        .Method("Dispose", &A::Dispose)
        .Field("bCheck", &A::bCheck);
}

void BindGrass(ScriptDomain& a_domain) {
    // Adds one method to what the `PlotEnity` base provides, which is why `BindMap` has to run
    // earlier.
    a_domain.Class<PlotGrass, PlotEnity>("PlotGrass").Method("IsInGrass", &PlotGrass::IsInGrass);
    // `Dispose` and `Detroy` lead to two different C++ methods, so neither is an alias of the
    // other.
    a_domain.Class<BlockPlot, Component>("BlockPlot")
        .Method("SetTwinkle", &BlockPlot::SetTwinkle)
        .Method("Dispose", &BlockPlot::Dispose)
        .Method("Detroy", &BlockPlot::Detroy)
        .Field("key", &BlockPlot::key)
        .Field("bindPlot", &BlockPlot::bindPlot)
        .Field("bindType", &BlockPlot::bindType);

    using G = GrassManager;
    // Everything here is static and no constructor is bound, so scripts call the functions on the
    // class itself. Scripts hold actors and bullets by shared pointer, but `RemoveActor` and
    // `RemoveBlister` take raw ones, so two lambdas unwrap them; an empty pointer is passed on as
    // null. The `SetBlockTwinkle` overloads differ in count and type: four integers, or a string
    // with a flag.
    a_domain.Class<G>("GrassManager")
        .Static("Init", &G::Init)
        .Static("Preload", &G::Preload)
        .Static("AddActor", &G::AddActor)
        .Static("RemoveActor", [](const std::shared_ptr<ActorEntity>& a_actor) { G::RemoveActor(a_actor.get()); })
        .Static("AddGrass", &G::AddGrass)
        .Static("AddBlockPlot", &G::AddBlockPlot)
        .Static("HasActorInGrass", &G::HasActorInGrass)
        .Static("HasBlisterInGrass", &G::HasBlisterInGrass)
        .Static("GetGrass", &G::GetGrass)
        .Static("GetBlock", &G::GetBlock)
        .Static("PositionFormat", &G::PositionFormat)
        .Static("Concat", &G::Concat)
        .Static("AddBlister", &G::AddBlister)
        .Static("RemoveBlister",
                [](const std::shared_ptr<BulletEntity>& a_bullet) { G::RemoveBlister(a_bullet.get()); })
        .Static("DestroyGrass", &G::DestroyGrass)
        .Static("DestroyBlock", &G::DestroyBlock)
        .Static("IsActorInGrass", &G::IsActorInGrass)
        .Static("BindNodeToBlock", &G::BindNodeToBlock)
        .Static("SetBlockTwinkle", static_cast<void (*)(int, int, int, int)>(&G::SetBlockTwinkle))
        .Static("SetBlockTwinkle", static_cast<void (*)(const std::string&, bool)>(&G::SetBlockTwinkle));
    // The quadtree reaches the block plots through the registry.
    QuadTree::QTreeManager::Insatnce().onBindNodeToBlock = [](QuadTree::QTreeElement& a_element) {
        // Calls the same function that scripts reach as `GrassManager.BindNodeToBlock`. The
        // handler sits on the quadtree manager and not on `a_domain`, and it captures nothing, so
        // it does not depend on the life of this call or of the domain. Binding a second domain
        // assigns an equal handler again, but it would also replace a different one installed in
        // between.
        G::BindNodeToBlock(a_element);
    };
}

}  // namespace

// `BindMap` must precede `BindGrass` for the `PlotEnity` base. Bullets and actors also come before
// `GrassManager`, whose functions take them.
void BindBattleView(ScriptDomain& a_domain) {
    BindSkins(a_domain);
    BindStage(a_domain);
    BindMap(a_domain);
    BindBullets(a_domain);
    BindActors(a_domain);
    BindGrass(a_domain);
}

}  // namespace korvane
