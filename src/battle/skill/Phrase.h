#pragma once

#include <string>

#include "battle/EActorState.h"
#include "battle/skill/SkillFireBullet.h"
#include "battle/skill/SkillHit.h"
#include "battle/skill/SkillSound.h"

namespace korvane {

/// One timed action of a skill. `phraseType` says which of its parts applies: the animation for
/// `PlayAct`, the hit for `DoHit`, the effects, the sound, the bullet, or the actor state.
struct Phrase {
    static constexpr const char* kTypeName = "Phrase";
    static void Describe(Type<Phrase>& a_type) {
        a_type.Field("id", &Phrase::id)
            .Field("startTime", &Phrase::startTime)
            .Field("isExe", &Phrase::isExe)
            .Field("phraseType", &Phrase::phraseType)
            .Field("actClip", &Phrase::actClip)
            .Field("speed1", &Phrase::speed1)
            .Field("hit", &Phrase::hit)
            .Field("skillEffectFrame", &Phrase::skillEffectFrame)
            .Field("skillEffectPar", &Phrase::skillEffectPar)
            .Field("skillSound", &Phrase::skillSound)
            .Field("skillFireBullet", &Phrase::skillFireBullet)
            .Field("eActorState", &Phrase::eActorState);
    }

    int id = 0;
    /// Milliseconds after the skill starts.
    int startTime = 0;
    bool isExe = false;
    EPhraseType phraseType = EPhraseType::PlayAct;
    /// The animation clip that `PlayAct` plays.
    std::string actClip;
    /// The play speed.
    float speed1 = 1;
    SkillHit hit;
    SkillEffectFrame skillEffectFrame;
    SkillEffectPar skillEffectPar;
    SkillSound skillSound;
    SkillFireBullet skillFireBullet;
    EActorState eActorState = EActorState::Idle;
};

}  // namespace korvane
