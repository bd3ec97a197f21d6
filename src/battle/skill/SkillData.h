#pragma once

#include <string>
#include <vector>

#include "engine/scene/Type.h"

namespace korvane {

/// A skill set: the skills written together into one file, which `name` names.
struct SkillData {
    static constexpr const char* kTypeName = "SkillData";
    static void Describe(Type<SkillData>& a_type) {
        a_type.Field("name", &SkillData::name)
            .Field("desc", &SkillData::desc)
            .Field("skillPhrases", &SkillData::skillPhrases);
    }

    std::string name;
    std::string desc;
    /// The paths of the set's `SkillPhrase` data assets, in the order they are written.
    std::vector<std::string> skillPhrases;
};

}  // namespace korvane
