#pragma once

#include "battle/skill/SkillEffectFrame.h"
#include "battle/skill/SkillEffectPar.h"
#include "battle/skill/TargetLogic.h"

namespace korvane {

/// A hit of a skill: how it is shown and whom it takes.
struct SkillHit {
    static constexpr const char* kTypeName = "SkillHit";
    static void Describe(Type<SkillHit>& a_type) {
        a_type.Field("hitEffect", &SkillHit::hitEffect)
            .Field("parHit", &SkillHit::parHit)
            .Field("frameHit", &SkillHit::frameHit)
            .Field("targetLogic", &SkillHit::targetLogic);
    }

    EHitEffect hitEffect = EHitEffect::Par;
    SkillEffectPar parHit;
    SkillEffectFrame frameHit;
    TargetLogic targetLogic;
};

}  // namespace korvane
