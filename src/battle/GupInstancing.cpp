/*
 * Turns placeholders into instanced draws: `Start` fills one matrix list per key, and `Update`
 * submits each list with the mesh and material of the first placeholder found for that key. Places
 * are read once, so a placeholder that moves later is still drawn where it started.
 */
#include "battle/GupInstancing.h"

#include "engine/render/Graphics.h"
#include "engine/render/SceneMath.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace korvane {

void GupInstancing::Describe(Type<GupInstancing>&) {}

void GpuInstance::Describe(Type<GpuInstance>& a_type) {
    a_type.Field("instanceList", &GpuInstance::instanceList);
}

std::size_t GupInstancing::GetInstanceCount(const std::string& a_key) const {
    const auto found = dicMat.find(a_key);
    return found == dicMat.end() ? 0 : found->second.size();
}

void GupInstancing::Start() {
    for (InstanceEntity* entity : GetGameObject()->GetComponentsInChildren<InstanceEntity>(true)) {
        // The first entity keeps the key; later ones add just their place.
        entities.try_emplace(entity->key, entity);
        const Transform* place = entity->GetTransform();
        const Matrix4x4 matrix = Matrix4x4::TRS(place->GetPosition(), place->GetRotation(), Vector3::One());
        dicMat[entity->key].push_back(ToGlm(matrix));
    }
}

void GupInstancing::Update() {
    Graphics* graphics = Graphics::Current();
    if (!graphics)
        return;
    for (const auto& [key, matrices] : dicMat) {
        const InstanceEntity* first = entities[key].Get();
        // If that first entity is destroyed, its whole key is no longer drawn.
        if (!first || !first->GetMesh() || !first->GetMaterial() || matrices.empty())
            continue;
        graphics->DrawMeshInstanced(first->GetMesh(), 0, first->GetMaterial(), matrices, GetGameObject()->GetLayer());
    }
}

}  // namespace korvane
