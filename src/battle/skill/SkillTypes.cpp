/*
 * Registers what the skill data is built from, in two steps that must keep their order: names of
 * enumerations, then the types whose fields use them. A new enumeration belongs in the first
 * group, and a new top-level asset type in the second.
 */
#include "battle/skill/SkillTypes.h"

#include "battle/BulletEnums.h"
#include "battle/EActorState.h"
#include "battle/EEffectPoint.h"
#include "battle/skill/ParHitEffect.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillMode.h"
#include "battle/skill/SkillPhrase.h"
#include "battle/tools/SkillDataToJson.h"
#include "battle/tools/UpdateSkillData.h"

namespace korvane {

void RegisterSkillTypes() {
    // Enumerations first: a field takes its enumeration's names when its type is described.
    RegisterEnumNames<EPhraseType>();
    RegisterEnumNames<ESkillType>();
    RegisterEnumNames<SkillAreaType>();
    RegisterEnumNames<EHitEffect>();
    RegisterEnumNames<ESkillTargetType>();
    RegisterEnumNames<ETargetCentralPointType>();
    RegisterEnumNames<ECampRelationShip>();
    RegisterEnumNames<ETargetSpecialType>();
    RegisterEnumNames<EFrameType>();
    // `SkillFireBullet` has a field of each of these three bullet enumerations, so they are needed
    // here although another header declares them.
    RegisterEnumNames<EBulletType>();
    RegisterEnumNames<EBulletFlyType>();
    RegisterEnumNames<EBulletAction>();
    RegisterEnumNames<EActorState>();
    RegisterEnumNames<EEffectPoint>();
    // The results are dropped; the calls are made for what they do on the way.
    TypeOf<SkillPhrase>();
    TypeOf<SkillController>();
    TypeOf<SkillMode>();
    TypeOf<ParHitEffect>();
    TypeOf<SkillDataToJson>();
    TypeOf<UpdateSkillData>();
}

}  // namespace korvane
