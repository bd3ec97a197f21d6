/*
 * Fills the type registry for the battle view in one call: first the map's enumeration with its
 * names and numbers, then the components, then the animator state behaviour. It must run before
 * templates, scenes or controllers that use these names are loaded.
 */
#include "battle/BattleTypes.h"

#include "battle/ActorEntity.h"
#include "battle/AnimatedMeshAnimator.h"
#include "battle/BattleMap.h"
#include "battle/BlockPlot.h"
#include "battle/BulletCurve.h"
#include "battle/CameraController.h"
#include "battle/ChildEntity.h"
#include "battle/GupInstancing.h"
#include "battle/LightMapRender.h"
#include "battle/OtherScene.h"
#include "battle/ParticleSystemController.h"
#include "battle/PlotGrass.h"
#include "battle/PlotPositionTrim.h"
#include "battle/PrefabLightmapData.h"
#include "battle/RoundAction.h"
#include "character/AnimatorManager.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

void BattleTypes::Register() {
    // A template that says "Grass" is read as 10. The numbers are written out here, so a change to
    // EMapEntityType has to be repeated in this list.
    TypeRegistry::Get().RegisterEnum<EMapEntityType>("EMapEntityType", {{"Destructible", 1},
                                                                        {"Indestructible", 2},
                                                                        {"Border", 9},
                                                                        {"Grass", 10},
                                                                        {"Born", 11},
                                                                        {"ItemArea", 100},
                                                                        {"ItemNode", 101}});
    // The results are not used; the calls are made so that the component types become registered.
    TypeOf<ParticleSystemController>();
    TypeOf<ParticleSystemExtra>();
    TypeOf<BattleMap>();
    TypeOf<CameraController>();
    TypeOf<PlotEnity>();
    TypeOf<PositionController>();
    TypeOf<KeyboardCtrl>();
    TypeOf<PlotGrass>();
    TypeOf<SkinPlotEntity>();
    TypeOf<PlotPositionTrim>();
    TypeOf<BlockPlot>();
    TypeOf<AnimatedMeshAnimator>();
    TypeOf<MaterialPropertyBlockController>();
    TypeOf<InstanceEntity>();
    TypeOf<GupInstancing>();
    TypeOf<GpuInstance>();
    TypeOf<BulletCurve>();
    TypeOf<ChildEntity>();
    TypeOf<PrefabLightmapData>();
    TypeOf<LightMapRender>();
    TypeOf<OtherScene>();
    TypeOf<RoundAction>();
    // This one goes through StateMachineBehaviour because it belongs to the states of an animator,
    // not to an object as a component.
    StateMachineBehaviour::Register<AnimatorManager>();
}

}  // namespace korvane
