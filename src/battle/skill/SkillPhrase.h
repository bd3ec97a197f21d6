#pragma once

#include <string>
#include <vector>

#include "battle/skill/Phrase.h"
#include "engine/assets/Asset.h"

namespace korvane {

/// One skill as authored: its timing, cooldown, area and movement, and its timed actions.
class SkillPhrase final : public DataAsset {
public:
    static constexpr const char* kTypeName = "SkillPhrase";
    static void Describe(Type<SkillPhrase>& a_type);

    /// The first phrase with that id, or null.
    const Phrase* GetPhrase(int a_id) const;
    /// That phrase's animation clip; empty when there is no such phrase.
    std::string GetPlayActAnimation(int a_id) const;
    /// That phrase's particle effect, or null when there is no such phrase.
    const SkillEffectPar* GetSkillEffectPar(int a_id) const;

    int id = 0;
    std::string desc;
    /// The skill animation's length, ms.
    int limitTime = 0;
    /// The cooldown, ms.
    int cd = 5000;
    ESkillType skillType = ESkillType::Active;
    /// Below 0 the whole screen; above 0 a range.
    int range = 0;
    SkillAreaType areaType = SkillAreaType::Rect;
    int rectWidth = 0;
    int radius = 0;
    int rot = 0;
    /// The speed of the movement the skill causes.
    int vSpeed = 500;
    std::vector<Phrase> phrases;
};

}  // namespace korvane
