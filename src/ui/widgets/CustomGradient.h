#pragma once

#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "ui/widgets/ColorGradient.h"

namespace korvane {

enum class GradientType { Horizontal = 0, Vertical = 1 };
enum class GradientBlend { Override = 0, Add = 1, Multiply = 2 };

/// Colours a text or an image along its width or height: each vertex's colour is blended with the
/// gradient at its place. `GradienIndex` picks one of `_gradients` when that one is set.
class CustomGradient final : public BaseMeshEffect {
public:
    static constexpr const char* kTypeName = "CustomGradient";
    static void Describe(Type<CustomGradient>& a_type);

    void ModifyMesh(VertexHelper& a_vertices) override;

    GradientType GetGradientType() const { return _gradientType; }
    void SetGradientType(GradientType a_type);
    GradientBlend GetBlendMode() const { return _blendMode; }
    void SetBlendMode(GradientBlend a_mode);
    float GetOffset() const { return _offset; }
    void SetOffset(float a_offset);
    const ColorGradient& GetEffectGradient() const { return _effectGradient; }
    void SetEffectGradient(ColorGradient a_gradient);
    int GetGradienIndex() const { return GradienIndex; }
    void SetGradienIndex(int a_index);

    static Color Blend(const Color& a_vertex, const Color& a_gradient, GradientBlend a_mode);

private:
    GradientType _gradientType = GradientType::Horizontal;
    GradientBlend _blendMode = GradientBlend::Multiply;
    float _offset = 0;
    ColorGradient _effectGradient = ColorGradient::BlackToWhite();
    std::vector<ColorGradient> _gradients;
    int GradienIndex = 0;
};

}  // namespace korvane
