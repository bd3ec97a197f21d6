#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"

namespace korvane {

enum class EPooledState {
    /// Not from a pool, or destroyed in its pool.
    Invalid = 0,
    /// Parked in its pool.
    InPool = 1,
    /// Handed out by its pool.
    OutPool = 2,
};

/// One loaded asset and, for an object template, the one live scene object made from it. Other
/// kinds of asset (sprites, materials, fonts, texts) are shared: `Obj` is the asset itself.
class AssetObj {
public:
    virtual ~AssetObj();

    void Initialize(const std::string& a_strPath, const std::string& a_objType);
    /// Loads once: a second call, or a call on a reused object, does nothing. Throws `AssetError`
    /// when an object template cannot be loaded; for other kinds a missing asset leaves `Obj` null.
    void Load();
    void UnLoad();
    /// Destroys the scene object when it holds one, and forgets `Obj` in any case.
    virtual void Dispose();

    virtual void OnGetFromPool();
    virtual void OnReleaseToPool();
    virtual void OnDestroyInPool();

    EPooledState PooledState = EPooledState::Invalid;

    Object* GetObj() const { return m_obj.Get(); }
    void SetObj(Object* a_obj) { m_obj = Handle<Object>(a_obj); }
    /// `Obj` when it is a scene object, else null.
    GameObject* GetGameObject() const;
    const std::string& GetPath() const { return m_strPath; }
    /// The asset's kind: `AssetLoader::kTemplateKind` for object templates.
    const std::string& GetType() const { return m_type; }
    bool IsTemplate() const { return m_type == AssetLoader::kTemplateKind; }
    bool IsLoaded() const { return m_assetRequest != nullptr; }

private:
    std::shared_ptr<AssetRequest> m_assetRequest;
    Handle<Object> m_obj;
    std::string m_strPath;
    std::string m_type;
};

}  // namespace korvane
