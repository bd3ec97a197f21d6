#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// One corner of a graphic's triangles: where it is in the graphic's own space, its colour and where it reads
/// the graphic's texture.
struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv;
};

/// The triangles a graphic fills in, and that mesh effects then change or add to.
class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int GetCurrentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int GetCurrentIndexCount() const { return static_cast<int>(m_indices.size()); }

    void AddVert(const Vector3& a_position, const Color& a_color, const Vector2& a_uv) {
        m_vertices.push_back({a_position, a_color, a_uv});
    }
    void AddVert(const UIVertex& a_vertex) { m_vertices.push_back(a_vertex); }
    /// Indices count from the first vertex; triangles that name a missing vertex are dropped when drawn.
    void AddTriangle(int a_first, int a_second, int a_third) {
        m_indices.push_back(static_cast<std::uint32_t>(a_first));
        m_indices.push_back(static_cast<std::uint32_t>(a_second));
        m_indices.push_back(static_cast<std::uint32_t>(a_third));
    }
    /// Four corners in order around the quad, as two triangles.
    void AddQuad(const UIVertex& a_a, const UIVertex& a_b, const UIVertex& a_c, const UIVertex& a_d) {
        const int first = GetCurrentVertCount();
        AddVert(a_a);
        AddVert(a_b);
        AddVert(a_c);
        AddVert(a_d);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    /// A rectangle from `a_min` to `a_max` showing the texture from `a_uvMin` to `a_uvMax`.
    void AddRect(Vector2 a_min, Vector2 a_max, Vector2 a_uvMin, Vector2 a_uvMax, const Color& a_color) {
        AddQuad({{a_min.x, a_min.y, 0.0f}, a_color, {a_uvMin.x, a_uvMin.y}},
                {{a_min.x, a_max.y, 0.0f}, a_color, {a_uvMin.x, a_uvMax.y}},
                {{a_max.x, a_max.y, 0.0f}, a_color, {a_uvMax.x, a_uvMax.y}},
                {{a_max.x, a_min.y, 0.0f}, a_color, {a_uvMax.x, a_uvMin.y}});
    }

    UIVertex& GetVertex(int a_index) { return m_vertices[static_cast<std::size_t>(a_index)]; }
    std::vector<UIVertex>& GetVertices() { return m_vertices; }
    const std::vector<UIVertex>& GetVertices() const { return m_vertices; }
    std::vector<std::uint32_t>& GetIndices() { return m_indices; }
    const std::vector<std::uint32_t>& GetIndices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace korvane
