/*
 * Checks a mesh's lists, packs them into one interleaved vertex buffer and one index buffer, and
 * keeps the OpenGL names of both with a vertex array. `Apply` checks first and uploads last; the
 * sub-meshes and bounds that callers read are those of the last successful `Apply`, not of lists
 * edited since. The names are tied to the context whose serial is stored beside them, so
 * `GetVertexArray` and `Release` compare serials before using them. `Apply` needs a current
 * context, and so do the built-in shapes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuResources.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvane {
namespace {

// The layout that the attribute pointers in `Apply` describe; a new field needs its own pointer
// there. Bone indices are floats here, which hold every 16-bit index exactly.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec2 uv2;
    glm::vec4 color;
    glm::vec4 boneWeights;
    glm::vec4 boneIndices;
};

// An empty list passes, as `Apply` fills in a default for it. With 4 positions, 0 or 4 normals
// pass and 3 throw.
void CheckLength(size_t a_length, size_t a_positions, const char* a_what, const std::string& a_name) {
    if (a_length != 0 && a_length != a_positions)
        throw ResourceError(a_name + ": " + std::to_string(a_length) + " " + a_what + " for " +
                            std::to_string(a_positions) + " vertices");
}

}  // namespace

Mesh::~Mesh() {
    Release();
}

// Returns 0 for a mesh never applied. After a context change it uploads from the public lists
// again, so they must stay filled after `Apply`, and edits made since go along.
unsigned int Mesh::GetVertexArray() const {
    if (m_vertexArray && m_contextSerial != GetGlContextSerial())
        const_cast<Mesh*>(this)->Apply();
    return m_vertexArray;
}

// The counters go down even when the context is gone, but the delete calls run only in the context
// that made the names: elsewhere the same numbers may belong to other objects.
void Mesh::Release() {
    if (!m_vertexArray)
        return;
    GpuResources::Freed(EGpuResource::VertexArray);
    GpuResources::Freed(EGpuResource::Buffer, 2);
    if (IsGlContextCurrent() && m_contextSerial == GetGlContextSerial()) {
        glDeleteVertexArrays(1, &m_vertexArray);
        glDeleteBuffers(1, &m_vertexBuffer);
        glDeleteBuffers(1, &m_indexBuffer);
    }
    m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
}

void Mesh::Apply() {
    const std::string name = GetName().empty() ? std::string("mesh") : GetName();
    const size_t count = positions.size();
    CheckLength(normals.size(), count, "normals", name);
    CheckLength(uv.size(), count, "texture coordinates", name);
    CheckLength(uv2.size(), count, "lightmap coordinates", name);
    CheckLength(colors.size(), count, "colours", name);
    CheckLength(boneWeights.size(), count, "bone weights", name);
    CheckLength(boneIndices.size(), count, "bone indices", name);
    // The loop below indexes both lists with one counter, and the length checks alone would let 4
    // bone indices with no weights through.
    if (boneWeights.size() != boneIndices.size())
        throw ResourceError(name + ": bone weights and bone indices differ in number");
    // A slot with weight 0 is unused and may hold any index.
    for (size_t i = 0; i < boneIndices.size(); ++i)
        for (int k = 0; k < 4; ++k)
            if (boneWeights[i][k] != 0.0f && boneIndices[i][k] >= bindPoses.size())
                throw ResourceError(name + ": vertex " + std::to_string(i) + " names bone " +
                                    std::to_string(boneIndices[i][k]) + ", but there are " +
                                    std::to_string(bindPoses.size()) + " bind poses");
    if (indices.size() % 3 != 0)
        throw ResourceError(name + ": " + std::to_string(indices.size()) + " indices do not make whole triangles");
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= count)
            throw ResourceError(name + ": index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                                ", but there are " + std::to_string(count) + " vertices");
    std::vector<SubMesh> ranges = subMeshes;
    if (ranges.empty())
        ranges.push_back({0, static_cast<std::uint32_t>(indices.size())});
    // Widened before adding: in 32 bits, start 4294967295 plus count 2 would wrap to 1 and pass.
    for (const SubMesh& range : ranges)
        if (static_cast<size_t>(range.indexStart) + range.indexCount > indices.size())
            throw ResourceError(name + ": a sub-mesh reaches index " +
                                std::to_string(static_cast<size_t>(range.indexStart) + range.indexCount) + " of " +
                                std::to_string(indices.size()));
    for (const glm::vec3& position : positions)
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
            throw ResourceError(name + ": a vertex position is not a finite number");

    std::vector<Vertex> vertices(count);
    Bounds bounds;
    for (size_t i = 0; i < count; ++i) {
        vertices[i] = {positions[i],
                       normals.empty() ? glm::vec3(0.0f, 0.0f, -1.0f) : normals[i],
                       uv.empty() ? glm::vec2(0.0f) : uv[i],
                       uv2.empty() ? glm::vec2(0.0f) : uv2[i],
                       colors.empty() ? glm::vec4(1.0f) : colors[i],
                       boneWeights.empty() ? glm::vec4(0.0f) : boneWeights[i],
                       boneIndices.empty() ? glm::vec4(0.0f) : glm::vec4(boneIndices[i])};
        // The first vertex seeds the box, since one starting at zero would take in the origin: x
        // from 5 to 6 would become 0 to 6. Without vertices it stays zero.
        bounds.min = i == 0 ? positions[i] : glm::min(bounds.min, positions[i]);
        bounds.max = i == 0 ? positions[i] : glm::max(bounds.max, positions[i]);
    }

    if (m_vertexArray && m_contextSerial != GetGlContextSerial()) {
        // The names belong to a context that has gone, and the device objects went with it.
        GpuResources::Freed(EGpuResource::VertexArray);
        GpuResources::Freed(EGpuResource::Buffer, 2);
        // Zeroed without deleting, so that the next test makes new names.
        m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
    }
    if (!m_vertexArray) {
        m_contextSerial = GetGlContextSerial();
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        GpuResources::Made(EGpuResource::VertexArray);
        GpuResources::Made(EGpuResource::Buffer, 2);
    }
    // The vertex array records the index buffer binding and, at each pointer call, the buffer
    // bound to `GL_ARRAY_BUFFER`, so it must be bound first.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint a_location, GLint a_size, size_t a_offset) {
        glEnableVertexAttribArray(a_location);
        glVertexAttribPointer(a_location, a_size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(a_offset));
    };
    // The vertex shader's inputs must use these same locations.
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 2, offsetof(Vertex, uv2));
    attribute(4, 4, offsetof(Vertex, color));
    attribute(9, 4, offsetof(Vertex, boneWeights));
    attribute(10, 4, offsetof(Vertex, boneIndices));
    // Unbound so that a later index buffer binding does not land in this mesh.
    glBindVertexArray(0);
    m_applied = std::move(ranges);
    m_bounds = bounds;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    mesh->positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    mesh->normals.assign(4, {0.0f, 0.0f, -1.0f});
    mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    mesh->uv2 = mesh->uv;
    // Clockwise seen from -z, the side that faces a camera looking along +z.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->Apply();
    return mesh;
}

// Each face has four vertices of its own, 24 in all with 36 indices, because a corner shared by
// three faces would need three normals.
std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, chosen so that the face winds clockwise seen from outside.
        const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // `up` must not be parallel to `n`, or the cross product is zero. For n = (0, 0, -1),
        // right is (1, 0, 0), and corner (-1, -1) lands at (-0.5, -0.5, -0.5).
        const glm::vec3 right = glm::cross(n, up);
        const std::uint32_t base = static_cast<std::uint32_t>(mesh->positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            mesh->positions.push_back(0.5f * (n + c.x * right + c.y * up));
            mesh->normals.push_back(n);
            mesh->uv.push_back(c * 0.5f + 0.5f);
        }
        // The same order as in `Quad`, offset by the face's first vertex: the second face gets 4,
        // 6, 5, 4, 7, 6.
        for (const std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u})
            mesh->indices.push_back(base + i);
    }
    mesh->Apply();
    return mesh;
}

}  // namespace korvane
