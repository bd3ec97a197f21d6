#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Object.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace korvane {

/// A range of a mesh's triangle list drawn with one material.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 GetCenter() const { return (min + max) * 0.5f; }
    glm::vec3 GetSize() const { return max - min; }
};

/// Triangles with their vertex attributes. Fill the lists, then `Apply` checks them and sends them to the device.
class Mesh : public Object {
public:
    Mesh() = default;
    ~Mesh() override;

    std::vector<glm::vec3> positions;
    /// Each of these is empty or has one entry per position.
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    /// The lightmap's texture coordinates.
    std::vector<glm::vec2> uv2;
    std::vector<glm::vec4> colors;
    /// Three a triangle, each below the number of positions.
    std::vector<std::uint32_t> indices;
    /// Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;
    /// Skinning: up to four bones a vertex, by index into the renderer's bones, with their weights.
    std::vector<glm::u16vec4> boneIndices;
    std::vector<glm::vec4> boneWeights;
    /// Per bone: from the mesh's space into the bone's space at rest.
    std::vector<glm::mat4> bindPoses;

    /// Throws `ResourceError` naming the mesh when an index or a list does not fit; the device copy stays as it was.
    void Apply();

    int GetSubMeshCount() const { return static_cast<int>(m_applied.size()); }
    const SubMesh& GetSubMesh(int a_index) const { return m_applied[static_cast<size_t>(a_index)]; }
    const Bounds& GetBounds() const { return m_bounds; }
    /// The device copy in the current context. A mesh kept across contexts (the shared cube, say) is sent
    /// again to a context newer than the one it was sent to.
    unsigned int GetVertexArray() const;

    /// A 1 × 1 square in the x-y plane facing -z, centred on the origin, texture coordinates 0 to 1.
    static std::shared_ptr<Mesh> Quad();
    /// A 1 × 1 × 1 cube centred on the origin.
    static std::shared_ptr<Mesh> Cube();

private:
    void Release();

    unsigned int m_vertexArray = 0;
    unsigned int m_vertexBuffer = 0;
    unsigned int m_indexBuffer = 0;
    unsigned int m_contextSerial = 0;
    std::vector<SubMesh> m_applied;
    Bounds m_bounds;
};

}  // namespace korvane
