#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"

namespace korvane {

/// Loads assets by path and wraps each in an `AssetObj`; with reuse, a released instance is parked,
/// inactive, under the scene object "DefaultPool" and handed out again for the same path. Made on
/// first use and never destroyed. Host code only: scripts reach assets through the screens and views.
class AssetManager final : public Singleton<AssetManager> {
public:
    static constexpr const char* kPoolObjectName = "DefaultPool";

    /// A reused object comes back as it was parked, inactive under "DefaultPool": the caller
    /// re-parents and activates it. A parked instance destroyed meanwhile (with its scene) is
    /// dropped and a new one made. Throws `AssetError` when an object template cannot be loaded.
    std::shared_ptr<AssetObj> CreateObject(const std::string& a_strPath, const std::string& a_assetType,
                                           bool a_bFromPool);
    /// Not pooled: unloaded and its instance destroyed. Pooled: parked for its path. Parked already,
    /// or null: nothing.
    void DestroyObject(const std::shared_ptr<AssetObj>& a_asset);
    /// 1, then 2, 3 … for all callers.
    int GenGUID() { return ++ms_nCurrentMaxGUID; }

    void _OnAssetObjGet(AssetObj& a_asset) { a_asset.OnGetFromPool(); }
    void _OnAssetObjRelease(AssetObj& a_asset) { a_asset.OnReleaseToPool(); }
    void _OnAssetObjDestroy(AssetObj& a_asset) { a_asset.OnDestroyInPool(); }

    /// The holder of parked instances, or null before the first parking and after its scene ended.
    GameObject* GetPoolObject() const { return m_objPool.Get(); }

protected:
    void _Initialize() override {}
    void _Clear() override {}

private:
    ObjectPool<AssetObj>& PoolOf(const std::string& a_strPath);

    std::map<std::string, ObjectPool<AssetObj>> m_dictAssetObjPool;
    Handle<GameObject> m_objPool;
    int ms_nCurrentMaxGUID = 0;
};

}  // namespace korvane
