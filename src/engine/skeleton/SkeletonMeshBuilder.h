#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace korvane {

class Skeleton;
class Texture;

/// Turns a posed skeleton into triangles: every slot in drawing order with its attachment's corners
/// in the skeleton's space, texture coordinates and colour (skeleton × slot × attachment). Runs of
/// slots on the same texture share one part, so a skeleton on one atlas is one draw. It knows nothing
/// of renderers: the world component feeds a mesh with it, and a screen widget can feed its own
/// vertices the same way.
class SkeletonMeshBuilder {
public:
    /// A run of triangles drawn with one texture: `indexCount` indices from `indexStart`.
    struct Part {
        std::shared_ptr<Texture> texture;
        unsigned indexStart = 0;
        unsigned indexCount = 0;
    };

    void Build(const Skeleton& a_skeleton);

    const std::vector<glm::vec2>& GetPositions() const { return m_positions; }
    const std::vector<glm::vec2>& GetUvs() const { return m_uvs; }
    const std::vector<glm::vec4>& GetColors() const { return m_colors; }
    const std::vector<unsigned>& GetIndices() const { return m_indices; }
    const std::vector<Part>& GetParts() const { return m_parts; }

private:
    std::vector<glm::vec2> m_positions;
    std::vector<glm::vec2> m_uvs;
    std::vector<glm::vec4> m_colors;
    std::vector<unsigned> m_indices;
    std::vector<Part> m_parts;
};

}  // namespace korvane
