/*
 * Takes a pet's instance from the asset manager, hangs it under a parent and later hands it back.
 * `Init` fills the renderer list that `SetRendererActive` and `Destroy` work through. `Destroy`
 * resets visibility and transparency before the hand-over, because a pooled instance would
 * otherwise carry them into its next use.
 */
#include "battle/PetEntity.h"

#include <stdexcept>

#include "core/AssetManager.h"
#include "core/UtilityLookup.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace korvane {

void PetEntity::Init(const std::string& a_path, Transform* a_parent) {
    m_graphAsset = AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, true);
    GameObject* object = m_graphAsset ? m_graphAsset->GetGameObject() : nullptr;
    if (!object)
        throw std::runtime_error("PetEntity.Init: " + a_path + " gives no object");
    graph = object->GetTransform();
    object->SetActive(true);
    m_listRenderer.clear();
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true))
        m_listRenderer.emplace_back(renderer);
    node = Utility::FindChild(graph.Get(), "Dummy001");
    graph->SetParent(a_parent, false);
    graph->SetLocalPosition({});
}

void PetEntity::SetRendererActive(bool a_active) {
    for (const Handle<Renderer>& renderer : m_listRenderer)
        if (renderer)
            renderer->SetEnabled(a_active);
}

void PetEntity::Destroy() {
    for (const Handle<Renderer>& renderer : m_listRenderer) {
        // A renderer destroyed since `Init` leaves an empty handle, which is skipped.
        if (!renderer)
            continue;
        renderer->SetEnabled(true);
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials())
            material->SetFloat("_Transparency", 1);
    }
    m_listRenderer.clear();
    // Moving the pointer out empties the member, so a second `Destroy` finds nothing to give back.
    if (std::shared_ptr<AssetObj> asset = std::move(m_graphAsset))
        AssetManager::Get()->DestroyObject(asset);
    graph = nullptr;
    node = nullptr;
}

}  // namespace korvane
