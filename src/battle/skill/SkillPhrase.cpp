/*
 * Lists the members of an authored skill for the type system and looks up its timed actions by id.
 * The other two lookups go through `GetPhrase`, so one rule on duplicates and missing ids holds
 * for all three.
 */
#include "battle/skill/SkillPhrase.h"

namespace korvane {

void SkillPhrase::Describe(Type<SkillPhrase>& a_type) {
    a_type.Field("id", &SkillPhrase::id)
        .Field("desc", &SkillPhrase::desc)
        .Field("limitTime", &SkillPhrase::limitTime)
        .Field("cd", &SkillPhrase::cd)
        .Field("skillType", &SkillPhrase::skillType)
        .Field("range", &SkillPhrase::range)
        .Field("areaType", &SkillPhrase::areaType)
        .Field("rectWidth", &SkillPhrase::rectWidth)
        .Field("radius", &SkillPhrase::radius)
        .Field("rot", &SkillPhrase::rot)
        .Field("vSpeed", &SkillPhrase::vSpeed)
        .Field("phrases", &SkillPhrase::phrases);
}

// Scans in list order, so among phrases sharing an id the earliest wins. The pointer refers into
// `phrases`; changing that vector can leave it dangling.
const Phrase* SkillPhrase::GetPhrase(int a_id) const {
    for (const Phrase& phrase : phrases)
        if (phrase.id == a_id)
            return &phrase;
    return nullptr;
}

std::string SkillPhrase::GetPlayActAnimation(int a_id) const {
    const Phrase* phrase = GetPhrase(a_id);
    return phrase ? phrase->actClip : std::string();
}

const SkillEffectPar* SkillPhrase::GetSkillEffectPar(int a_id) const {
    const Phrase* phrase = GetPhrase(a_id);
    return phrase ? &phrase->skillEffectPar : nullptr;
}

}  // namespace korvane
