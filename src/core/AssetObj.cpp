/*
 * Pairs one asset request with the object that came from it: Load makes a scene instance from a
 * template and hands out other kinds as they are. Request and object have separate lives, so
 * UnLoad leaves the object in place and Dispose leaves the request. The three pool hooks move
 * PooledState between its values, and destruction in the pool also unloads.
 */
#include "core/AssetObj.h"

#include "core/CoreAssets.h"
#include "core/Logger.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/World.h"

namespace korvane {

AssetObj::~AssetObj() = default;

// Assigned into the strings already held, so a reused object takes no new memory for them.
void AssetObj::Initialize(const std::string& a_strPath, const std::string& a_objType) {
    m_strPath = a_strPath;
    m_type = a_objType;
}

void AssetObj::Load() {
    if (m_assetRequest)
        return;
    std::shared_ptr<AssetRequest> request = CoreAssets::Load(m_strPath, m_type);
    if (IsTemplate()) {
        const TemplateAsset* prefab = request->GetAsset<TemplateAsset>();
        if (!prefab)
            throw AssetError(request->GetError().empty() ? m_strPath + ": not an object template"
                                                         : request->GetError());
        m_obj = Handle<Object>(prefab->Instantiate());
    } else {
        m_obj = Handle<Object>(request->GetAsset());
    }
    // Stored last, so that a template that throws leaves this object unloaded and a later Load
    // tries again.
    m_assetRequest = std::move(request);
}

void AssetObj::UnLoad() {
    if (!m_assetRequest)
        return;
    // The member is emptied before Release runs, so IsLoaded is already false during that call.
    const std::shared_ptr<AssetRequest> request = std::move(m_assetRequest);
    m_assetRequest.reset();
    request->Release();
}

void AssetObj::Dispose() {
    if (Object* obj = m_obj.Get())
        if (IsTemplate())
            Destroy(obj);
    m_obj = nullptr;
}

GameObject* AssetObj::GetGameObject() const {
    return dynamic_cast<GameObject*>(m_obj.Get());
}

void AssetObj::OnGetFromPool() {
    PooledState = EPooledState::OutPool;
}

void AssetObj::OnReleaseToPool() {
    if (PooledState == EPooledState::OutPool)
        PooledState = EPooledState::InPool;
    else if (PooledState == EPooledState::InPool)
        Logger::Error("AssetObj已经回收到池子里，不能再次回收");
    else
        Logger::Error("AssetObj不是从池子里创建的，不能回收到池子里");
}

void AssetObj::OnDestroyInPool() {
    // Only a parked object may go; one still handed out keeps its request.
    if (PooledState != EPooledState::InPool) {
        Logger::Error("AssetObj不在池子中，无法销毁");
        return;
    }
    PooledState = EPooledState::Invalid;
    UnLoad();
}

}  // namespace korvane
