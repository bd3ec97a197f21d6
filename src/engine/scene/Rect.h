#pragma once

#include "engine/scene/Vector2.h"

namespace korvane {

/// An axis-aligned rectangle from its lower-left corner (`x`, `y`) with a width and a height.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float a_x, float a_y, float a_width, float a_height)
        : x(a_x), y(a_y), width(a_width), height(a_height) {}

    constexpr float GetXMin() const { return x; }
    constexpr float GetYMin() const { return y; }
    constexpr float GetXMax() const { return x + width; }
    constexpr float GetYMax() const { return y + height; }
    constexpr Vector2 GetPosition() const { return {x, y}; }
    constexpr Vector2 GetSize() const { return {width, height}; }
    constexpr Vector2 GetCenter() const { return {x + width / 2, y + height / 2}; }

    /// Edges included on the low side, excluded on the high side, so tiled rectangles claim a point once.
    constexpr bool Contains(Vector2 a_point) const {
        return a_point.x >= x && a_point.x < x + width && a_point.y >= y && a_point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& a_o) const {
        return a_o.GetXMax() > x && a_o.x < GetXMax() && a_o.GetYMax() > y && a_o.y < GetYMax();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace korvane
