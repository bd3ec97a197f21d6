#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace korvane {

/// The asset loader that the core services (tables, texts, asset objects, the word list) load
/// through. The host installs its loader at start-up and removes it at shutdown.
class CoreAssets final {
public:
    /// Also registers the kinds of asset that the core services read (tables and the command table).
    static void SetLoader(AssetLoader* a_loader);
    static AssetLoader* GetLoader() { return ms_loader; }
    /// Makes the core's component types (`Ads`, `UserData`) known by name to templates and scenes.
    static void RegisterTypes();

    /// Loads now through the installed loader. Throws `AssetError` when no loader is installed;
    /// a load that fails is a request that carries its error.
    static std::shared_ptr<AssetRequest> Load(const std::string& a_path, const std::string& a_kind);
    /// Whether the path names a file of that kind at all; a file that exists but fails to parse
    /// still counts.
    static bool Exists(const std::string& a_path, const std::string& a_kind);

private:
    static inline AssetLoader* ms_loader = nullptr;
};

}  // namespace korvane
