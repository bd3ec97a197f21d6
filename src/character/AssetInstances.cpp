/*
 * Wraps the asset manager for views that hold template instances. Creation turns a load failure or
 * a missing scene object into a log entry and null, and giving back clears the caller's pointer.
 */
#include "character/AssetInstances.h"

#include <exception>

#include "base/ErrorLog.h"
#include "core/AssetManager.h"
#include "engine/scene/Transform.h"

namespace korvane::AssetInstances {

std::shared_ptr<AssetObj> Create(const std::string& a_path, bool a_pooled) {
    std::shared_ptr<AssetObj> asset;
    try {
        asset = AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, a_pooled);
    } catch (const std::exception& error) {
        ErrorLog::Error("{0}: {1}", a_path, error.what());
        return nullptr;
    }
    GameObject* object = asset ? asset->GetGameObject() : nullptr;
    if (!object) {
        ErrorLog::Error("{0}: no object template there", a_path);
        // Reached with a null asset as well as with one that has no scene object; DestroyObject
        // ignores null, so both cases share this path.
        AssetManager::Get()->DestroyObject(asset);
        return nullptr;
    }
    // A pooled instance comes back inactive, as it was parked.
    object->SetActive(true);
    return asset;
}

std::shared_ptr<AssetObj> CreateUnder(const std::string& a_path, bool a_pooled, Transform* a_parent) {
    std::shared_ptr<AssetObj> asset = Create(a_path, a_pooled);
    if (asset)
        asset->GetGameObject()->GetTransform()->SetParent(a_parent, false);
    return asset;
}

void GiveBack(std::shared_ptr<AssetObj>& a_asset) {
    if (!a_asset)
        return;
    const std::shared_ptr<AssetObj> asset = std::move(a_asset);
    // Cleared before the manager is called, so the caller's pointer is already empty even if
    // giving back throws; the local copy keeps the asset alive meanwhile.
    a_asset = nullptr;
    AssetManager::Get()->DestroyObject(asset);
}

Transform* TransformOf(const std::shared_ptr<AssetObj>& a_asset) {
    GameObject* object = a_asset ? a_asset->GetGameObject() : nullptr;
    return object ? object->GetTransform() : nullptr;
}

}  // namespace korvane::AssetInstances
