#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Type.h"

namespace korvane {

/// One colour of a gradient, at a time from 0 to 1.
struct GradientColorKey {
    static constexpr const char* kTypeName = "GradientColorKey";
    static void Describe(Type<GradientColorKey>& a_type) {
        a_type.Field("time", &GradientColorKey::time).Field("color", &GradientColorKey::color);
    }

    float time = 0;
    Color color = Color::White();
};

/// Colours blended along 0 to 1; in a template `{"colorKeys": [{"time": 0, "color": [1, 0, 0]}, ...]}`.
struct ColorGradient {
    static constexpr const char* kTypeName = "ColorGradient";
    static void Describe(Type<ColorGradient>& a_type) { a_type.Field("colorKeys", &ColorGradient::colorKeys); }

    /// Black at 0 to white at 1.
    static ColorGradient BlackToWhite() { return {{{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}}}; }

    /// The colour at `a_t`, held flat before the first key and after the last; white with no keys.
    Color Evaluate(float a_t) const;
    bool IsSet() const { return !colorKeys.empty(); }

    std::vector<GradientColorKey> colorKeys;
};

}  // namespace korvane
