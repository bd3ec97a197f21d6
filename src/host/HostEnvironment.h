#pragma once

#include <filesystem>
#include <string>

namespace korvane {

class AssetLoader;
class Settings;

/// What the running host knows about where it is, for the root component to find its module:
/// the asset loader, and on the development road the project's folder. The host fills it before
/// the game scene loads and clears it after the scene is gone.
struct HostEnvironment {
    AssetLoader* assets = nullptr;
    const Settings* settings = nullptr;
    /// The development road: the project's folders are at hand and the module is read from them.
    bool development = false;
    std::filesystem::path projectRoot;
    /// With a project: this Lua file is the module, in place of the one at `InitKorvane::DLLPath`.
    std::filesystem::path moduleOverride;

    static HostEnvironment& Current() {
        static HostEnvironment environment;
        return environment;
    }
};

}  // namespace korvane
