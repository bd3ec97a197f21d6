#pragma once

#include <utility>

#include "battle/EnumNames.h"

namespace korvane {

/// Where on its owner an effect plays: at the owner's descendant "Top", "Center" or "Bottom", or on
/// the owner's own transform. Scripts pass it as an int.
enum class EEffectPoint { ActorHead = 1, ActorCenter = 2, ActorFeed = 3, Scene = 4 };

template <>
struct EnumNames<EEffectPoint> {
    static constexpr const char* kName = "EEffectPoint";
    static constexpr std::pair<const char*, EEffectPoint> kValues[] = {{"ActorHead", EEffectPoint::ActorHead},
                                                                       {"ActorCenter", EEffectPoint::ActorCenter},
                                                                       {"ActorFeed", EEffectPoint::ActorFeed},
                                                                       {"Scene", EEffectPoint::Scene}};
};

}  // namespace korvane
