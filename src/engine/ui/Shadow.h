#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace korvane {

/// A copy of the graphic's triangles drawn behind it, moved by `effectDistance` and coloured `effectColor`.
class Shadow : public BaseMeshEffect {
public:
    static constexpr const char* kTypeName = "Shadow";
    static void Describe(Type<Shadow>& a_type);

    const Color& GetEffectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& a_color);
    Vector2 GetEffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const Vector2& a_distance);
    /// With it, the copy's alpha is the effect colour's times each vertex's own.
    bool GetUseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool a_use);

    void ModifyMesh(VertexHelper& a_vertices) override;

protected:
    /// Appends a moved copy of `a_original` in the effect colour.
    void AddCopy(VertexHelper& a_vertices, const VertexHelper& a_original, Vector2 a_offset) const;
    static void AppendOriginal(VertexHelper& a_vertices, const VertexHelper& a_original);

private:
    Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_effectDistance{1.0f, -1.0f};
    bool m_useGraphicAlpha = true;
};

/// Four shadows, one to each diagonal, so the graphic stands in a border of `effectColor`.
class Outline : public Shadow {
public:
    static constexpr const char* kTypeName = "Outline";
    static void Describe(Type<Outline>& a_type);

    void ModifyMesh(VertexHelper& a_vertices) override;
};

}  // namespace korvane
