#pragma once

#include <string>

#include "battle/skill/SkillEffectBase.h"

namespace korvane {

/// A particle effect: an object template played at a point.
struct SkillEffectPar : SkillEffectBase {
    static constexpr const char* kTypeName = "SkillEffectPar";
    static void Describe(Type<SkillEffectPar>& a_type) {
        a_type.Base<SkillEffectBase>().Field("prefab", &SkillEffectPar::prefab).Field("path", &SkillEffectPar::path);
    }

    /// The object template's path.
    std::string prefab;
    /// Where the script module loads the template from.
    std::string path;
};

}  // namespace korvane
