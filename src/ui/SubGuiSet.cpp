#include "ui/SubGuiSet.h"

#include "core/AssetManager.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Transform.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"

namespace korvane {

GuiObject* SubGuiSet::Create(const std::string& a_strPath, const std::string& a_strName, Transform& a_parent,
                             const std::shared_ptr<GuiScene>& a_scene, bool b_nodeCanvas) {
    const std::string key = KeyOf(a_strPath, a_strName);
    if (m_map) {
        const auto found = m_map->find(key);
        if (found != m_map->end()) {
            if (GuiObject* object = found->second.guiObject.Get())
                return object;
            // Destroyed by other means: the record is stale, so a new instance takes its place.
            AssetManager::Get()->DestroyObject(found->second.asset);
            m_map->erase(found);
        }
    }
    const Handle<Transform> parent(&a_parent);
    std::shared_ptr<AssetObj> asset = AssetManager::Get()->CreateObject(a_strPath, AssetLoader::kTemplateKind, false);
    GameObject* instance = asset->GetGameObject();
    GuiObject* object = instance ? instance->GetComponent<GuiObject>() : nullptr;
    if (!object || !parent) {
        AssetManager::Get()->DestroyObject(asset);
        throw AssetError(a_strPath + ": the template's root has no GuiObject");
    }
    instance->GetTransform()->SetParent(parent.Get(), false);
    if (!a_strName.empty())
        instance->SetName(a_strName);
    if (!m_map)
        m_map = std::make_shared<std::map<std::string, SubGui>>();
    const Handle<GuiObject> handle(object);
    const std::weak_ptr<std::map<std::string, SubGui>> watched = m_map;
    (*m_map)[key] = SubGui{std::move(asset), handle};
    try {
        object->Initialize(a_scene, key, EGuiObjectType::Node, b_nodeCanvas);
    } catch (...) {
        if (!watched.expired())
            Destroy(key);
        throw;
    }
    // Null when a component of the new sub-screen destroyed it, or its parent, as it was set up.
    return watched.expired() ? nullptr : handle.Get();
}

GuiObject* SubGuiSet::Find(const std::string& a_strKey) const {
    if (!m_map)
        return nullptr;
    const auto found = m_map->find(a_strKey);
    return found == m_map->end() ? nullptr : found->second.guiObject.Get();
}

void SubGuiSet::Destroy(const std::string& a_strKey) {
    SubGui record;
    if (!Take(a_strKey, record))
        return;
    AssetManager::Get()->DestroyObject(record.asset);
    if (GuiObject* object = record.guiObject.Get())
        object->Clear();
}

bool SubGuiSet::Take(const std::string& a_strKey, SubGui& a_out) {
    if (!m_map)
        return false;
    const auto found = m_map->find(a_strKey);
    if (found == m_map->end())
        return false;
    a_out = std::move(found->second);
    m_map->erase(found);
    return true;
}

void SubGuiSet::Put(const std::string& a_strKey, SubGui a_subGui) {
    if (!m_map)
        m_map = std::make_shared<std::map<std::string, SubGui>>();
    (*m_map)[a_strKey] = std::move(a_subGui);
}

void SubGuiSet::Clear() {
    // Taken out first: clearing a sub-screen may reach back into its parent.
    const std::shared_ptr<std::map<std::string, SubGui>> map = std::move(m_map);
    if (!map)
        return;
    for (auto& [key, record] : *map) {
        AssetManager::Get()->DestroyObject(record.asset);
        if (GuiObject* object = record.guiObject.Get())
            object->Clear();
    }
}

namespace {

// Walks the map by key rather than by iterator, so that a visit may add or remove entries. It holds
// the map only between visits: a visit that clears the set, or destroys its owner, ends the walk.
template <class F>
void Walk(const std::shared_ptr<std::map<std::string, SubGuiSet::SubGui>>& a_map, const F& a_visit) {
    const std::weak_ptr<std::map<std::string, SubGuiSet::SubGui>> watched = a_map;
    if (!a_map || a_map->empty())
        return;
    std::string key = a_map->begin()->first;
    for (;;) {
        Handle<GuiObject> object;
        if (const auto map = watched.lock()) {
            const auto found = map->find(key);
            if (found != map->end())
                object = found->second.guiObject;
        }
        if (GuiObject* alive = object.Get())
            a_visit(*alive);
        const auto map = watched.lock();
        if (!map)
            return;
        const auto next = map->upper_bound(key);
        if (next == map->end())
            return;
        key = next->first;
    }
}

}  // namespace

void SubGuiSet::ForEach(const std::function<void(GuiObject&)>& a_visit) {
    Walk(m_map, a_visit);
}

void SubGuiSet::Tick(float a_fElapsed) {
    Walk(m_map, [a_fElapsed](GuiObject& a_object) { a_object.Tick(a_fElapsed); });
}

void SubGuiSet::SetSortingOrder(int a_nOrder) {
    Walk(m_map, [a_nOrder](GuiObject& a_object) { a_object.SetSortingOrder(a_nOrder); });
}

}  // namespace korvane
