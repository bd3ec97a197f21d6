#pragma once

#include "math/LFloat.h"

namespace korvane::QuadTree {

using QMath::LFloat;

enum class EShape { Rect = 0, Circle = 1 };

/// The outline of a quadtree element, centred on (x, z); the overlap tests read x and z.
class Shape {
public:
    LFloat x;
    LFloat y;
    LFloat z;
    EShape shape = EShape::Rect;

    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    virtual ~Shape() = default;

    virtual void Init(LFloat a_p1, LFloat a_p2, LFloat a_p3) = 0;
    virtual void CalculateMinAndMax() {}
    virtual void UpdateRotation(LFloat) {}
};

class Circle final : public Shape {
public:
    LFloat r;

    /// The radius; the other two parameters are ignored.
    void Init(LFloat a_r, LFloat, LFloat) override {
        shape = EShape::Circle;
        r = a_r;
    }
};

/// A rectangle turned by `rotation` radians. Its bounds turn only two corner pairs, so for a turned
/// rectangle they are a four-value box, not the full hull; `clip` is the half-width in degrees of the
/// sectors that face its z sides.
class Rectangle final : public Shape {
public:
    LFloat xMin;
    LFloat xMax;
    LFloat zMin;
    LFloat zMax;
    LFloat rotation;
    LFloat width;
    LFloat height;
    LFloat clip;

    void Init(LFloat a_width, LFloat a_height, LFloat a_rotation) override {
        rotation = a_rotation;
        width = a_width;
        height = a_height;
        shape = EShape::Rect;
        CalculateMinAndMax();
    }
    void UpdateRotation(LFloat a_rotation) override {
        rotation = a_rotation;
        CalculateMinAndMax();
    }
    void CalculateMinAndMax() override;
};

}  // namespace korvane::QuadTree
