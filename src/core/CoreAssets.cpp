#include "core/CoreAssets.h"

#include "core/Ads.h"
#include "core/BaseTable.h"
#include "core/JsonBase.h"
#include "core/UserData.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

void CoreAssets::SetLoader(AssetLoader* a_loader) {
    ms_loader = a_loader;
    if (!a_loader)
        return;
    a_loader->RegisterKind(BaseTable::kAssetKind, {".json"},
                           [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                               return BaseTable::Parse(a_path, a_bytes);
                           });
    a_loader->RegisterKind(JsonBase::kAssetKind, {".json"},
                           [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                               return JsonBase::Parse(a_path, a_bytes);
                           });
}

void CoreAssets::RegisterTypes() {
    TypeOf<Ads>();
    TypeOf<UserData>();
}

std::shared_ptr<AssetRequest> CoreAssets::Load(const std::string& a_path, const std::string& a_kind) {
    if (!ms_loader)
        throw AssetError(a_path + ": no asset loader is installed");
    return ms_loader->Load(a_path, a_kind);
}

bool CoreAssets::Exists(const std::string& a_path, const std::string& a_kind) {
    return ms_loader && !ms_loader->Resolve(a_path, a_kind).empty();
}

}  // namespace korvane
