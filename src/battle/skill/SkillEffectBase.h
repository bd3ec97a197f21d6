#pragma once

#include "battle/EEffectPoint.h"
#include "engine/scene/Type.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// What every effect of a skill shares: whether it loops, how long it lives and where on its owner
/// it plays.
struct SkillEffectBase {
    static constexpr const char* kTypeName = "SkillEffectBase";
    static void Describe(Type<SkillEffectBase>& a_type) {
        a_type.Field("loop", &SkillEffectBase::loop)
            .Field("lifeTime", &SkillEffectBase::lifeTime)
            .Field("point", &SkillEffectBase::point)
            .Field("offset", &SkillEffectBase::offset);
    }

    bool loop = false;
    /// Milliseconds.
    int lifeTime = 0;
    EEffectPoint point = EEffectPoint::ActorHead;
    Vector3 offset;
};

}  // namespace korvane
