#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "engine/scene/World.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptDomain.h"
#include "ui/GuiManager.h"

namespace korvane::test {

struct WorldHelperStatics {};

/// What other threads handed to the main thread, as a frame of the host drains it.
inline void DrainActions() {
    MainThreadQueue::Get().Drain(World::Current().GetTime().GetPreciseUnscaledTime());
}

/// Ticks the event, screen and timer managers as the root ticks them, with the timers on the
/// engine's unscaled clock. Only managers a case has made: a frame does not make them.
inline void TickServices() {
    const float elapsed = World::Current().GetTime().GetUnscaledDeltaTime();
    if (EventSystem* events = EventSystem::Find())
        events->Tick(elapsed);
    if (GuiManager* screens = GuiManager::Find())
        screens->Tick(elapsed);
    if (TimerManager* timers = Singleton<TimerManager>::Find())
        timers->Tick(elapsed);
}

/// Binds two globals for Lua cases that run in a living world: `RunFrames(n)` runs n frames of the
/// current world, and `WriteResource(path, text)` writes a file under `a_root`, the folder the
/// world's asset loader reads.
inline void BindWorldHelpers(ScriptDomain& a_domain, const std::filesystem::path& a_root) {
    a_domain.Class<WorldHelperStatics>("WorldHelpers")
        .Static("RunFrames",
                [](int a_count) {
                    for (int i = 0; i < a_count; ++i)
                        World::Current().RunFrame();
                })
        .Static("WriteResource", [a_root](const std::string& a_path, const std::string& a_text) {
            std::filesystem::create_directories((a_root / a_path).parent_path());
            std::ofstream(a_root / a_path, std::ios::binary) << a_text;
        });
    a_domain.Run("RunFrames, WriteResource = WorldHelpers.RunFrames, WorldHelpers.WriteResource", "world helpers");
}

}  // namespace korvane::test
