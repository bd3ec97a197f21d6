#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace korvane {

class AssetRequest;

/// A placeholder of a repeated static mesh: `GupInstancing` draws one instance of `mesh` with
/// `material` where it stands. Placeholders with the same `key` are drawn together, with the mesh
/// and material of the first one.
class InstanceEntity final : public Component {
public:
    static constexpr const char* kTypeName = "InstanceEntity";
    static void Describe(Type<InstanceEntity>& a_type);

    /// As a mesh filter's path: "Quad", "Cube", a mesh file, or "file#n".
    const std::string& GetMeshPath() const { return m_meshPath; }
    void SetMeshPath(std::string a_path);
    const std::string& GetMaterialPath() const { return m_materialPath; }
    void SetMaterialPath(std::string a_path);
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }

    std::string key;

protected:
    bool TakesSteps() const override { return false; }

private:
    std::string m_meshPath;
    std::string m_materialPath;
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    std::shared_ptr<AssetRequest> m_meshRequest;
    std::shared_ptr<AssetRequest> m_materialRequest;
};

}  // namespace korvane
