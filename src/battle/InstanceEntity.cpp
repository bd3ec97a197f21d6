/*
 * Turns the mesh and material paths given to a placeholder into the loaded resources that its
 * getters hand out. Each setter stores its path first and then loads from the stored copy; an
 * empty path drops the resource.
 */
#include "battle/InstanceEntity.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

namespace korvane {

void InstanceEntity::Describe(Type<InstanceEntity>& a_type) {
    a_type.Field("key", &InstanceEntity::key)
        .Property("mesh", &InstanceEntity::GetMeshPath, &InstanceEntity::SetMeshPath)
        .Property("material", &InstanceEntity::GetMaterialPath, &InstanceEntity::SetMaterialPath);
}

void InstanceEntity::SetMeshPath(std::string a_path) {
    m_meshPath = std::move(a_path);
    m_mesh = m_meshPath.empty() ? nullptr : LoadMeshPath(m_meshPath, m_meshRequest, "InstanceEntity");
}

void InstanceEntity::SetMaterialPath(std::string a_path) {
    m_materialPath = std::move(a_path);
    m_materialRequest =
        m_materialPath.empty() ? nullptr : LoadRenderAsset(m_materialPath, MaterialAsset::kAssetKind, "InstanceEntity");
    // A null request, as an empty path gives, leaves the material null instead of being
    // dereferenced.
    m_material = m_materialRequest ? m_materialRequest->GetAsset<MaterialAsset>()->material : nullptr;
}

}  // namespace korvane
