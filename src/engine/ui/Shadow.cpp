/*
 * Rewrites a graphic's mesh so that tinted, shifted copies of it lie beneath the graphic itself.
 * Both ModifyMesh methods save the incoming mesh, clear it, add one copy or four through AddCopy
 * and finish with AppendOriginal. The setters mark the graphic dirty so that the mesh is built
 * again with the new values.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/Type.h"

namespace korvane {

void Shadow::Describe(Type<Shadow>& a_type) {
    a_type.Base<BaseMeshEffect>()
        .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Outline::Describe(Type<Outline>& a_type) {
    a_type.Base<Shadow>();
}

void Shadow::SetEffectColor(const Color& a_color) {
    m_effectColor = a_color;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(const Vector2& a_distance) {
    m_effectDistance = a_distance;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool a_use) {
    m_useGraphicAlpha = a_use;
    SetGraphicDirty();
}

void Shadow::AddCopy(VertexHelper& a_vertices, const VertexHelper& a_original, Vector2 a_offset) const {
    // Taken before any vertex is added, as the copied indices count from the original's first
    // vertex. With 4 vertices already present, triangle 0, 1, 2 becomes 4, 5, 6.
    const int base = a_vertices.GetCurrentVertCount();
    for (UIVertex vertex : a_original.GetVertices()) {
        vertex.position.x += a_offset.x;
        vertex.position.y += a_offset.y;
        // An effect alpha of 0.5 over a vertex alpha of 0.8 gives 0.4, so the copy fades along
        // with the graphic.
        const float alpha = m_useGraphicAlpha ? m_effectColor.a * vertex.color.a : m_effectColor.a;
        vertex.color = {m_effectColor.r, m_effectColor.g, m_effectColor.b, alpha};
        a_vertices.AddVert(vertex);
    }
    for (std::size_t i = 0; i + 2 < a_original.GetIndices().size(); i += 3)
        a_vertices.AddTriangle(base + static_cast<int>(a_original.GetIndices()[i]),
                               base + static_cast<int>(a_original.GetIndices()[i + 1]),
                               base + static_cast<int>(a_original.GetIndices()[i + 2]));
}

void Shadow::AppendOriginal(VertexHelper& a_vertices, const VertexHelper& a_original) {
    const auto base = static_cast<std::uint32_t>(a_vertices.GetCurrentVertCount());
    for (const UIVertex& vertex : a_original.GetVertices())
        a_vertices.AddVert(vertex);
    for (const std::uint32_t index : a_original.GetIndices())
        a_vertices.GetIndices().push_back(base + index);
}

// The copies go first so that the graphic itself is drawn over them.
void Shadow::ModifyMesh(VertexHelper& a_vertices) {
    // A full copy, since Clear empties the mesh that both steps below read from.
    const VertexHelper original = a_vertices;
    a_vertices.Clear();
    AddCopy(a_vertices, original, GetEffectDistance());
    AppendOriginal(a_vertices, original);
}

void Outline::ModifyMesh(VertexHelper& a_vertices) {
    const VertexHelper original = a_vertices;
    const Vector2 d = GetEffectDistance();
    a_vertices.Clear();
    // A distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1). With the original on top,
    // the mesh ends up with five times its vertices.
    for (const Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
        AddCopy(a_vertices, original, offset);
    AppendOriginal(a_vertices, original);
}

}  // namespace korvane
