#pragma once

#include "battle/EEffectPoint.h"
#include "engine/scene/Type.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// A particle effect shown where a hit lands. It holds the fields of `SkillEffectBase` without being
/// one, so nothing that takes an effect takes it by mistake.
struct ParHitEffect {
    static constexpr const char* kTypeName = "ParHitEffect";
    static void Describe(Type<ParHitEffect>& a_type) {
        a_type.Field("loop", &ParHitEffect::loop)
            .Field("lifeTime", &ParHitEffect::lifeTime)
            .Field("point", &ParHitEffect::point)
            .Field("offset", &ParHitEffect::offset);
    }

    bool loop = false;
    /// Milliseconds.
    int lifeTime = 0;
    EEffectPoint point = EEffectPoint::ActorHead;
    Vector3 offset;
};

}  // namespace korvane
