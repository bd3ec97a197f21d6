/*
 * A small value type of four float channels with named constants, blending and channel-wise
 * arithmetic. Only the factor of `Lerp` is clamped, so sums and products can leave 0..1.
 */
#pragma once

#include <algorithm>

namespace korvane {

/// Linear RGBA, each channel nominally 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Alpha starts at 1, so a default colour is opaque black, unlike `Clear`.
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float a_r, float a_g, float a_b, float a_a = 1) : r(a_r), g(a_g), b(a_b), a(a_a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Blends alpha like the other channels. From 0.2 to 0.6 at 0.5 gives 0.4; a factor of 1.5
    // counts as 1 and gives `a_b`.
    static Color Lerp(const Color& a_a, const Color& a_b, float a_t) {
        a_t = std::clamp(a_t, 0.f, 1.f);
        return {a_a.r + (a_b.r - a_a.r) * a_t, a_a.g + (a_b.g - a_a.g) * a_t, a_a.b + (a_b.b - a_a.b) * a_t,
                a_a.a + (a_b.a - a_a.a) * a_t};
    }

    constexpr Color operator*(const Color& a_o) const { return {r * a_o.r, g * a_o.g, b * a_o.b, a * a_o.a}; }
    // Alpha is scaled too: half of an opaque colour is also half transparent.
    constexpr Color operator*(float a_s) const { return {r * a_s, g * a_s, b * a_s, a * a_s}; }
    constexpr Color operator+(const Color& a_o) const { return {r + a_o.r, g + a_o.g, b + a_o.b, a + a_o.a}; }
    // Compares the floats exactly, with no tolerance.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace korvane
