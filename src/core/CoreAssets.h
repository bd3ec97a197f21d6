#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace korvane {

/// The asset loader that the core services (tables, texts, asset objects, the word list) load
/// through: the one set here, else the loader attached to the running world.
class CoreAssets final {
public:
    /// Null goes back to the world's loader.
    static void SetLoader(AssetLoader* a_loader) { ms_loader = a_loader; }
    static AssetLoader* GetLoader() { return ms_loader ? ms_loader : AssetLoader::TryCurrent(); }
    /// Makes the core's component types (`Ads`, `UserData`) known by name to templates and scenes.
    static void RegisterTypes();

    /// Loads now. Throws `AssetError` when there is no loader; a load that fails is a request that
    /// carries its error. The kinds that only the core reads (tables, the command table) are made
    /// known to the loader on the way.
    static std::shared_ptr<AssetRequest> Load(const std::string& a_path, const std::string& a_kind);
    /// Whether the path names a file of that kind at all; a file that exists but fails to parse
    /// still counts.
    static bool Exists(const std::string& a_path, const std::string& a_kind);

private:
    static inline AssetLoader* ms_loader = nullptr;
};

}  // namespace korvane
