#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Type.h"

namespace korvane {

/// The animations a character's skills play with: an override of its animator controller and the
/// avatar it binds to.
class SkillController final : public DataAsset {
public:
    static constexpr const char* kTypeName = "SkillController";
    static void Describe(Type<SkillController>& a_type) {
        a_type.Field("overrideController", &SkillController::overrideController)
            .Field("avatar", &SkillController::avatar);
    }

    /// The override controller's path.
    std::string overrideController;
    /// The avatar's path.
    std::string avatar;
};

}  // namespace korvane
