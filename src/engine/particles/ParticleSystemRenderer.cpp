/*
 * Turns the particles of the ParticleSystem on the same object into one mesh of quads. GetDrawMesh
 * goes through Build, which refills the mesh only when its inputs have changed but sets the model
 * matrix whenever there is something to draw. AddItems then passes that matrix on in place of the
 * one it receives. Renderers start out with one shared material, made when the first of them is
 * constructed.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SceneMath.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace korvane {
namespace {

// A white disc that fades to its edge: particles look round without a picture of their own.
std::shared_ptr<Texture> SoftDisc() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1, so the four middle pixels lie about 0.044 from
            // the centre and get an alpha of 244, while the corners lie beyond 1 and are clamped
            // to 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(fade * 255.0f))});
        }
    }
    auto texture = Texture::FromImage(image, "Default-Particle");
    texture->SetWrapMode(EWrapMode::Clamp);
    return texture;
}

}  // namespace

void ParticleSystemRenderer::Describe(Type<ParticleSystemRenderer>& a_type) {
    a_type.Base<Renderer>();
}

ParticleSystemRenderer::ParticleSystemRenderer() {
    // Built once and held by every renderer from its construction, so a change to this material
    // shows in all that still use it.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>(Shader::Find("Particle"));
        material->SetName("Default-Particle");
        material->SetCullMode(ECullMode::Off);
        material->SetMainTexture(SoftDisc());
        return material;
    }();
    SetSharedMaterial(shared);
}

// The mesh stays owned by this renderer and is refilled in place by later builds; null means there
// is nothing to draw.
const Mesh* ParticleSystemRenderer::GetDrawMesh() const {
    return Build();
}

const Mesh* ParticleSystemRenderer::Build() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->GetParticleCount() == 0)
        return nullptr;
    const Transform* transform = GetTransform();
    // World-space particles are drawn from the system's position, so that sorting among other
    // transparent things measures from where the effect stands.
    const Vector3 origin = transform->GetPosition();
    const bool world = system->GetSimulationSpace() == EParticleSimulationSpace::World;
    // World particles get a plain translation, since their vertices are stored relative to the
    // origin: a particle at x 12 with the system at x 10 is stored as 2. Local ones take the
    // object's full matrix.
    m_model = world ? glm::translate(glm::mat4(1.0f), ToGlm(origin)) : ToGlm(transform->GetLocalToWorldMatrix());
    // Moving the object alters the stored offsets only in world space; in local space the new
    // matrix is enough. A change of space needs no test of its own, because it raises the version.
    if (m_mesh && system == m_builtFor && system->GetVersion() == m_builtVersion && (!world || origin == m_builtOrigin))
        return m_mesh.get();
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_mesh->SetName("Particles");
    }
    Mesh& mesh = *m_mesh;
    mesh.positions.clear();
    mesh.uv.clear();
    mesh.uv2.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    static constexpr glm::vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const ParticleState& particle : system->GetParticles()) {
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
        const glm::vec3 center = world ? ToGlm(particle.position - origin) : ToGlm(particle.position);
        // A rotation of 90 with size 2 takes the corner offset (1, 1) to (1, -1), from top right
        // to bottom right.
        const float turn = particle.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        for (const glm::vec2& corner : kCorners) {
            const glm::vec2 offset = corner * particle.size;
            // All four corners sit at the centre; their spread travels in uv2, so the positions
            // alone describe no visible area.
            mesh.positions.push_back(center);
            // Turned clockwise on screen, as a rotation about the line of sight looks.
            mesh.uv2.push_back({offset.x * c + offset.y * s, -offset.x * s + offset.y * c});
            mesh.uv.push_back(corner + glm::vec2(0.5f));
            mesh.colors.push_back(ToGlm(particle.color));
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle starts
        // at vertex 4 and gets 4, 6, 5 and 4, 7, 6.
        for (const std::uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u})
            mesh.indices.push_back(first + index);
    }
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f, 0.0f, -1.0f));
    mesh.Apply();
    // Recorded after the refill, for the comparison at the next call.
    m_builtFor = system;
    m_builtVersion = system->GetVersion();
    m_builtOrigin = origin;
    return m_mesh.get();
}

void RegisterParticleTypes() {
    TypeOf<ParticleSystem>();
    TypeOf<ParticleSystemRenderer>();
}

// The matrix passed in is ignored, because the vertices only fit the space Build chose for them.
void ParticleSystemRenderer::AddItems(std::vector<DrawItem>& a_out, const glm::mat4&) const {
    Renderer::AddItems(a_out, m_model);
}

}  // namespace korvane
