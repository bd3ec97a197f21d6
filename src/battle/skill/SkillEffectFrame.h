#pragma once

#include <string>

#include "battle/skill/SkillEffectBase.h"
#include "battle/skill/SkillEnums.h"

namespace korvane {

/// A frame-animation effect: an animator controller, or a single animation, played at a point.
struct SkillEffectFrame : SkillEffectBase {
    static constexpr const char* kTypeName = "SkillEffectFrame";
    static void Describe(Type<SkillEffectFrame>& a_type) {
        a_type.Base<SkillEffectBase>()
            .Field("eFrameType", &SkillEffectFrame::eFrameType)
            .Field("path", &SkillEffectFrame::path)
            .Field("animName", &SkillEffectFrame::animName)
            .Field("animation", &SkillEffectFrame::animation);
    }

    EFrameType eFrameType = EFrameType::Animator;
    /// The animator controller or animation that the script module loads; the one path exported.
    std::string path;
    std::string animName;
    /// The animation object the author previews it with.
    std::string animation;
};

}  // namespace korvane
