#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/World.h"
#include "script/ScriptDomain.h"

namespace korvane::test {

struct WorldHelperStatics {};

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
