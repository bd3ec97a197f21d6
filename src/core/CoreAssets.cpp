/*
 * Loads and looks up assets through whichever loader `GetLoader` picks at the moment of the call.
 * `Load` teaches that loader the two JSON-backed kinds just before asking for one of them, so a
 * loader swapped in between calls knows them too. `Exists` only resolves the path and registers
 * nothing.
 */
#include "core/CoreAssets.h"

#include "core/Ads.h"
#include "core/BaseTable.h"
#include "core/JsonBase.h"
#include "core/TestFPS.h"
#include "core/UserData.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

namespace {

void RegisterKinds(AssetLoader& a_loader) {
    // Both kinds use `.json`, so the extension can't tell which parser applies; the kind has to.
    a_loader.RegisterKind(BaseTable::kAssetKind, {".json"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              return BaseTable::Parse(a_path, a_bytes);
                          });
    a_loader.RegisterKind(JsonBase::kAssetKind, {".json"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              return JsonBase::Parse(a_path, a_bytes);
                          });
}

}  // namespace

void CoreAssets::RegisterTypes() {
    TypeOf<Ads>();
    TypeOf<UserData>();
    TypeOf<TestFPS>();
}

std::shared_ptr<AssetRequest> CoreAssets::Load(const std::string& a_path, const std::string& a_kind) {
    AssetLoader* loader = GetLoader();
    if (!loader)
        throw AssetError(a_path + ": there is no asset loader");
    // Table loads are few and cached, so registering again on each costs nothing worth keeping a
    // record of which loader knows the kinds.
    if (a_kind == BaseTable::kAssetKind || a_kind == JsonBase::kAssetKind)
        RegisterKinds(*loader);
    return loader->Load(a_path, a_kind);
}

bool CoreAssets::Exists(const std::string& a_path, const std::string& a_kind) {
    const AssetLoader* loader = GetLoader();
    // Having no loader reads as "not there", where `Load` would throw.
    return loader && !loader->Resolve(a_path, a_kind).empty();
}

}  // namespace korvane
