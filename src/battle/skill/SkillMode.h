#pragma once

#include <string>

#include "engine/scene/Type.h"

namespace korvane {

/// A kind of skill with the icon that shows it.
struct SkillMode {
    static constexpr const char* kTypeName = "SkillMode";
    static void Describe(Type<SkillMode>& a_type) {
        a_type.Field("type", &SkillMode::type).Field("icon", &SkillMode::icon);
    }

    int type = 0;
    /// The sprite's path.
    std::string icon;
};

}  // namespace korvane
