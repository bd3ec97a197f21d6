/*
 * Hands out asset wrappers, either new or from a pool kept for each path, and takes them back. A
 * wrapper's PooledState decides what giving it back means: unload it, ignore the call, or park it.
 * Parked template instances live in the scene, so a scene that ends can destroy them while their
 * wrappers still wait in the pool; CreateObject checks for that before reusing one.
 */
#include "core/AssetManager.h"

#include "core/Logger.h"
#include "engine/scene/Transform.h"

namespace korvane {

// Creates the path's pool on first request. Map entries do not move when others are added, so the
// returned reference stays valid.
ObjectPool<AssetObj>& AssetManager::PoolOf(const std::string& a_strPath) {
    auto found = m_dictAssetObjPool.find(a_strPath);
    if (found == m_dictAssetObjPool.end())
        found = m_dictAssetObjPool
                    .try_emplace(a_strPath, ObjectPool<AssetObj>::Action::Bind(this, &AssetManager::_OnAssetObjGet),
                                 ObjectPool<AssetObj>::Action::Bind(this, &AssetManager::_OnAssetObjRelease),
                                 ObjectPool<AssetObj>::Action::Bind(this, &AssetManager::_OnAssetObjDestroy))
                    .first;
    return found->second;
}

std::shared_ptr<AssetObj> AssetManager::CreateObject(const std::string& a_strPath, const std::string& a_assetType,
                                                     bool a_bFromPool) {
    std::shared_ptr<AssetObj> asset;
    if (a_bFromPool) {
        ObjectPool<AssetObj>& pool = PoolOf(a_strPath);
        for (;;) {
            asset = pool.Get();
            const GameObject* parked = asset->GetGameObject();
            // Only a loaded template can be lost: a wrapper not loaded yet has no instance to
            // miss, and other kinds of asset need no scene object.
            const bool lost = asset->IsLoaded() && asset->IsTemplate() && (!parked || parked->IsDestroying());
            if (!lost)
                break;
            // Its scene ended and took the instance along; the request is all that is left.
            asset->UnLoad();
            asset->SetObj(nullptr);
            // Takes the wrapper out of the pool's life cycle, so that a later DestroyObject on it
            // would unload it rather than park it.
            asset->PooledState = EPooledState::Invalid;
        }
    } else {
        asset = std::make_shared<AssetObj>();
    }
    // Reused and new wrappers both pass through here.
    asset->Initialize(a_strPath, a_assetType);
    asset->Load();
    return asset;
}

void AssetManager::DestroyObject(const std::shared_ptr<AssetObj>& a_asset) {
    if (!a_asset)
        return;
    switch (a_asset->PooledState) {
        case EPooledState::Invalid:
            a_asset->UnLoad();
            a_asset->Dispose();
            return;
        case EPooledState::InPool:
            return;
        case EPooledState::OutPool:
            break;
    }
    GameObject* instance = a_asset->GetGameObject();
    // Returns before Release, so a wrapper whose instance is gone never enters the pool.
    if (!a_asset->GetObj() || (instance && instance->IsDestroying())) {
        Logger::Error("资源实例已经被销毁，无法回收资源");
        return;
    }
    PoolOf(a_asset->GetPath()).Release(a_asset);
    if (!instance)
        return;
    GameObject* holder = m_objPool.Get();
    // The holder is a scene object too and may have ended with its scene, so the next parking
    // makes another.
    if (!holder || holder->IsDestroying()) {
        holder = GameObject::Create(kPoolObjectName);
        m_objPool = Handle<GameObject>(holder);
    }
    if (a_asset->IsTemplate()) {
        instance->GetTransform()->SetParent(holder->GetTransform(), false);
        instance->SetActive(false);
    }
}

}  // namespace korvane
