#pragma once

#include <array>
#include <string_view>

namespace korvane {

/// The host's own events; the root defines one event per value under the value's name.
enum class EEventID : int {
    BaseInvalid = 0,
    GameStateChanged = 1,
    WaitServerGuiOpen = 2,
    WaitServerGuiClose = 3,
    NormalLog = 4,
    ErrorLog = 5,
    BaseCount = 6,
};

struct EEventIDName {
    EEventID value;
    std::string_view name;
};

inline constexpr std::array<EEventIDName, 7> kEEventIDNames{{
    {EEventID::BaseInvalid, "BaseInvalid"},
    {EEventID::GameStateChanged, "GameStateChanged"},
    {EEventID::WaitServerGuiOpen, "WaitServerGuiOpen"},
    {EEventID::WaitServerGuiClose, "WaitServerGuiClose"},
    {EEventID::NormalLog, "NormalLog"},
    {EEventID::ErrorLog, "ErrorLog"},
    {EEventID::BaseCount, "BaseCount"},
}};

}  // namespace korvane
