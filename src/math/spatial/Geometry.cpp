/*
 * Computes a rectangle's bounds and tests pairs of shapes for overlap, adding a side number when a
 * circle takes part. The pointer overload picks the pair test, which writes into one
 * GeometryResult. Rectangle pairs read the bounds stored by CalculateMinAndMax and the circle test
 * reads the stored clip, so both must be current before a rectangle is tested.
 */
#include "math/spatial/Geometry.h"

#include "math/LMathExtension.h"

namespace korvane::QuadTree {

using namespace QMath;

void Rectangle::CalculateMinAndMax() {
    const LFloat c = LMath::Cos(rotation);
    const LFloat s = LMath::Sin(rotation);
    const LFloat w = width;
    const LFloat h = height;
    const LFloat px = x;
    const LFloat pz = z;
    // With rotation 0 a square passes two equal sides and gets 45 degrees, matching the fixed
    // sectors used for two circles.
    clip = LMathExtension::GetAngle(w * c + h * s, w * s + h * c);
    const LFloat xlo = px - w * LFloat::half;
    const LFloat xhi = px + w * LFloat::half;
    const LFloat zlo = pz - h * LFloat::half;
    const LFloat zhi = pz + h * LFloat::half;
    // With rotation 0, a 4 by 2 rectangle centred on (10, 5) gets x from 8 to 12 and z from 4 to
    // 6.
    xMin = (xlo - px) * c + (zlo - pz) * s + px;
    xMax = (xhi - px) * c + (zhi - pz) * s + px;
    zMin = (zlo - pz) * c - (xhi - px) * s + pz;
    zMax = (zhi - pz) * c - (xlo - px) * s + pz;
    xMin = LMath::Min(xMin, xMax);
    xMax = LMath::Max(xMin, xMax);
    zMin = LMath::Min(zMin, zMax);
    zMax = LMath::Max(zMin, zMax);
}

GeometryResult Geometry::ShapCoincide(const Shape* a_shap1, const Shape* a_shap2) {
    GeometryResult result;
    if (a_shap1 == nullptr || a_shap2 == nullptr) {
        return result;
    }
    // Tag and actual type must agree, or the pointer stays null and the pair counts as apart. A
    // circle gets its tag in Init; before that it carries the default Rect tag and matches
    // nothing.
    const auto* rect1 = a_shap1->shape == EShape::Rect ? dynamic_cast<const Rectangle*>(a_shap1) : nullptr;
    const auto* circle1 = a_shap1->shape == EShape::Circle ? dynamic_cast<const Circle*>(a_shap1) : nullptr;
    const auto* rect2 = a_shap2->shape == EShape::Rect ? dynamic_cast<const Rectangle*>(a_shap2) : nullptr;
    const auto* circle2 = a_shap2->shape == EShape::Circle ? dynamic_cast<const Circle*>(a_shap2) : nullptr;
    if (rect1 != nullptr && rect2 != nullptr) {
        ShapCoincide(*rect1, *rect2, result);
    } else if (rect1 != nullptr && circle2 != nullptr) {
        ShapCoincide(*rect1, *circle2, result);
    } else if (circle1 != nullptr && circle2 != nullptr) {
        ShapCoincide(*circle1, *circle2, result);
    }
    return result;
}

void Geometry::ShapCoincide(const Rectangle& a_shap1, const Rectangle& a_shap2, GeometryResult& a_result) {
    // No side is worked out for this pair, so index stays 0 even on overlap.
    a_result.result = !(a_shap1.xMin > a_shap2.xMax || a_shap1.zMin > a_shap2.zMax || a_shap2.xMin > a_shap1.xMax ||
                        a_shap2.zMin > a_shap1.zMax);
}

void Geometry::ShapCoincide(const Rectangle& a_shap1, const Circle& a_shap2, GeometryResult& a_result) {
    const LFloat c = LMath::Cos(a_shap1.rotation);
    const LFloat s = LMath::Sin(a_shap1.rotation);
    const LFloat du = (a_shap2.x * c - a_shap2.z * s) - (a_shap1.x * c - a_shap1.z * s);
    const LFloat dv = (a_shap2.x * s + a_shap2.z * c) - (a_shap1.x * s + a_shap1.z * c);
    // How far the circle's centre lies outside the box on each axis, 0 when within. For a 4 by 2
    // rectangle and an offset of (3, 0), ex is 3 - 2 = 1 and ez is 0, so radius 1 just touches.
    const LFloat ex = LMath::Max(LFloat::zero, LMath::Abs(du) - a_shap1.width * LFloat::half);
    const LFloat ez = LMath::Max(LFloat::zero, LMath::Abs(dv) - a_shap1.height * LFloat::half);
    a_result.result = ex * ex + ez * ez <= a_shap2.r * a_shap2.r;
    if (!a_result.result) {
        return;
    }
    const LFloat a = GetCollisionAngle(du, dv);
    const LFloat k = a_shap1.clip;
    const LFloat full{360};
    const LFloat halfTurn{180};
    // The sector around 0 wraps, so it needs two ranges. The offset (3, 0) gives 270; with k about
    // 63 that lies between 180 + k = 243 and 360 - k = 297, so index is 4.
    if ((a >= LFloat::zero && a <= k) || (a >= full - k && a <= full)) {
        a_result.index = 1;
    } else if (a > k && a <= halfTurn - k) {
        a_result.index = 2;
    } else if (a > halfTurn - k && a <= halfTurn + k) {
        a_result.index = 3;
    } else {
        a_result.index = 4;
    }
}

void Geometry::ShapCoincide(const Circle& a_shap1, const Circle& a_shap2, GeometryResult& a_result) {
    const LFloat dx = a_shap2.x - a_shap1.x;
    const LFloat dz = a_shap2.z - a_shap1.z;
    const LFloat reach = a_shap1.r + a_shap2.r;
    a_result.result = dx * dx + dz * dz < reach * reach;
    if (!a_result.result) {
        return;
    }
    const LFloat a = GetCollisionAngle(dx, dz);
    if ((a >= 0 && a <= 45) || (a >= 315 && a <= 360)) {
        a_result.index = 1;
    } else if (a > 45 && a <= 135) {
        a_result.index = 2;
    } else if (a > 135 && a <= 225) {
        a_result.index = 3;
    } else {
        a_result.index = 4;
    }
}

LFloat Geometry::GetCollisionAngle(LFloat a_x, LFloat a_y) { return LMathExtension::GetAngle(a_x, a_y) + 180; }

}  // namespace korvane::QuadTree
