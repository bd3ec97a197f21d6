#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class ParticleSystem;

/// Draws the particles of the `ParticleSystem` on its object as quads that face the camera, each
/// with its particle's size, rotation and colour, in one draw with its material. Without a material
/// of its own it uses a shared one on the "Particle" shader with a soft round picture. Particle
/// materials draw in the transparent queue, so `sortingOrder` places them among sprites and other
/// effects.
class ParticleSystemRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "ParticleSystemRenderer";
    static void Describe(Type<ParticleSystemRenderer>& a_type);

    ParticleSystemRenderer();

    bool DrawsWithCanvas() const override { return true; }

protected:
    const Mesh* GetDrawMesh() const override;
    void AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const override;

private:
    /// Rebuilds the quads when the system has changed since the last build.
    const Mesh* Build() const;

    mutable std::shared_ptr<Mesh> m_mesh;
    mutable std::uint64_t m_builtVersion = UINT64_MAX;
    mutable const ParticleSystem* m_builtFor = nullptr;
    mutable Vector3 m_builtOrigin;
    mutable glm::mat4 m_model{1.0f};
};

/// Registers the particle components, so that templates can name them before code has touched them.
void RegisterParticleTypes();

}  // namespace korvane
