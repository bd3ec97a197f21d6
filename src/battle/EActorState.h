#pragma once

#include <utility>

#include "battle/EnumNames.h"

namespace korvane {

/// The state a skill puts its actor in; the numbers are those of the script module's battle logic.
enum class EActorState { Idle = 0, Move = 1, Jump = 6, Sprint = 10 };

template <>
struct EnumNames<EActorState> {
    static constexpr const char* kName = "EActorState";
    static constexpr std::pair<const char*, EActorState> kValues[] = {{"Idle", EActorState::Idle},
                                                                      {"Move", EActorState::Move},
                                                                      {"Jump", EActorState::Jump},
                                                                      {"Sprint", EActorState::Sprint}};
};

}  // namespace korvane
