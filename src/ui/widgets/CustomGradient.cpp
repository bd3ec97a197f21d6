/*
 * Recolours a finished mesh by measuring how far its vertices reach along one axis and blending a
 * gradient sample into each vertex's colour. The setters only store a value and mark the graphic
 * dirty; the colours are worked out in ModifyMesh, which reads the stored settings each time it
 * runs. A set entry of the gradient list replaces the effect gradient there, so a gradient given
 * to SetEffectGradient lasts only while the index picks no set entry.
 */
#include "ui/widgets/CustomGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/VertexHelper.h"

namespace korvane {

namespace {

// Vertex colours are 8-bit in the drawn mesh.
float To8Bit(float a_channel) {
    // Clamping comes first because Add can leave the range: 0.8 + 0.5 = 1.3 becomes 1. Inside the
    // range the value snaps to the nearest 1/255, so 0.5 gives 127.5, rounds to 128 and returns
    // about 0.502.
    return std::round(std::clamp(a_channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

}  // namespace

void CustomGradient::Describe(Type<CustomGradient>& a_type) {
    a_type.Base<BaseMeshEffect>()
        .Property("_gradientType", &CustomGradient::GetGradientType, &CustomGradient::SetGradientType)
        .Property("_blendMode", &CustomGradient::GetBlendMode, &CustomGradient::SetBlendMode)
        .Property("_offset", &CustomGradient::GetOffset, &CustomGradient::SetOffset)
        .Property("_effectGradient", &CustomGradient::GetEffectGradient, &CustomGradient::SetEffectGradient)
        .Field("_gradients", &CustomGradient::_gradients)
        .Property("GradienIndex", &CustomGradient::GetGradienIndex, &CustomGradient::SetGradienIndex);
}

void CustomGradient::SetGradientType(GradientType a_type) {
    _gradientType = a_type;
    SetGraphicDirty();
}

void CustomGradient::SetBlendMode(GradientBlend a_mode) {
    _blendMode = a_mode;
    SetGraphicDirty();
}

void CustomGradient::SetOffset(float a_offset) {
    _offset = a_offset;
    SetGraphicDirty();
}

void CustomGradient::SetEffectGradient(ColorGradient a_gradient) {
    _effectGradient = std::move(a_gradient);
    SetGraphicDirty();
}

void CustomGradient::SetGradienIndex(int a_index) {
    GradienIndex = a_index;
    SetGraphicDirty();
}

Color CustomGradient::Blend(const Color& a_vertex, const Color& a_gradient, GradientBlend a_mode) {
    switch (a_mode) {
        case GradientBlend::Override:
            return a_gradient;
        case GradientBlend::Add:
            return a_vertex + a_gradient;
        case GradientBlend::Multiply:
            break;
    }
    // Multiply arrives here through its break, as would a value outside the enum.
    return a_vertex * a_gradient;
}

void CustomGradient::ModifyMesh(VertexHelper& a_vertices) {
    if (!IsActiveAndEnabled() || a_vertices.GetCurrentVertCount() == 0)
        return;
    // An index outside the list, or an entry that is not set, leaves the current effect gradient
    // in use.
    if (GradienIndex >= 0 && GradienIndex < static_cast<int>(_gradients.size()) &&
        _gradients[static_cast<std::size_t>(GradienIndex)].IsSet())
        _effectGradient = _gradients[static_cast<std::size_t>(GradienIndex)];

    std::vector<UIVertex>& vertices = a_vertices.GetVertices();
    const bool vertical = _gradientType == GradientType::Vertical;
    const auto along = [vertical](const UIVertex& a_vertex) {
        return vertical ? a_vertex.position.y : a_vertex.position.x;
    };
    float low = along(vertices.front());
    float high = low;
    for (const UIVertex& vertex : vertices) {
        low = std::min(low, along(vertex));
        high = std::max(high, along(vertex));
    }
    // With x running from 10 to 110 the span is 100, so a vertex at x = 60 samples 0.5, or 0.3
    // with an offset of 0.2. The offset can take the sample outside 0 to 1.
    const float span = high - low;
    for (UIVertex& vertex : vertices) {
        // A mesh with no extent along the gradient (an empty or one-column text) takes its start.
        const float t = span > 0 ? (along(vertex) - low) / span - _offset : 0.0f;
        const Color blended = Blend(vertex.color, _effectGradient.Evaluate(t), _blendMode);
        vertex.color = {To8Bit(blended.r), To8Bit(blended.g), To8Bit(blended.b), To8Bit(blended.a)};
    }
}

}  // namespace korvane
