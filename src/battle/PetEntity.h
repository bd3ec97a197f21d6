#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AssetObj.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// A pet the unit rides: a pooled instance under the unit, whose saddle point "Dummy001" carries
/// the unit's model.
class PetEntity {
public:
    /// Throws `AssetError` when the template does not load.
    void Init(const std::string& a_path, Transform* a_parent);
    void SetRendererActive(bool a_active);
    /// Shows its renderers again, fully opaque, and gives the instance back to its pool.
    void Destroy();

    Handle<Transform> graph;
    Handle<Transform> node;

private:
    std::shared_ptr<AssetObj> m_graphAsset;
    std::vector<Handle<Renderer>> m_listRenderer;
};

}  // namespace korvane
