#pragma once

#include "math/spatial/Shape.h"

namespace korvane::QuadTree {

/// Whether two shapes overlap and, when they do, the direction number (1 +z, 2 +x, 3 −z, 4 −x) that
/// points from the second shape to the first; 0 when not set.
struct GeometryResult {
    bool result = false;
    int32_t index = 0;
};

class Geometry {
public:
    /// Rectangle with rectangle, rectangle with circle, circle with circle. A circle first and a rectangle
    /// second is not tested and never overlaps.
    [[nodiscard]] static GeometryResult ShapCoincide(const Shape* a_shap1, const Shape* a_shap2);
    /// Touching rectangles overlap.
    static void ShapCoincide(const Rectangle& a_shap1, const Rectangle& a_shap2, GeometryResult& a_result);
    /// Tested in the rectangle's turned frame; touching overlaps.
    static void ShapCoincide(const Rectangle& a_shap1, const Circle& a_shap2, GeometryResult& a_result);
    /// Touching circles do not overlap.
    static void ShapCoincide(const Circle& a_shap1, const Circle& a_shap2, GeometryResult& a_result);
    /// Degrees in 0 … 360 of the direction (x, y), turned half a circle: 180 toward +y, 270 toward +x.
    [[nodiscard]] static LFloat GetCollisionAngle(LFloat a_x, LFloat a_y);
};

}  // namespace korvane::QuadTree
