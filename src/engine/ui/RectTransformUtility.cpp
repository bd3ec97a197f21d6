/*
 * Turns screen pixels into points on a rectangle's plane, and world points back into pixels. The
 * world-space lookup meets a ray with the plane, the local lookup carries that hit into the
 * rectangle's own space, and the containment test compares it with the rectangle's edges. An empty
 * result passes up this chain, so a missed plane ends as "not inside".
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SceneMath.h"
#include "engine/ui/RectTransform.h"

namespace korvane::RectTransformUtility {

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                          const Camera* a_camera) {
    if (!std::isfinite(a_screenPoint.x) || !std::isfinite(a_screenPoint.y))
        return std::nullopt;
    // Without a camera, pixels are world x and y, so the ray starts far back on z and runs
    // straight forward through the pixel.
    Vector3 origin{a_screenPoint.x, a_screenPoint.y, -1.0e5f};
    Vector3 direction = Vector3::Forward();
    if (a_camera) {
        const Ray ray = a_camera->GetView().ScreenPointToRay({a_screenPoint.x, a_screenPoint.y});
        origin = FromGlm(ray.origin);
        direction = FromGlm(ray.direction);
    }
    const Vector3 normal = a_rect.GetRotation() * Vector3::Forward();
    const float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::fabs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = Vector3::Dot(a_rect.GetPosition() - origin, normal) / facing;
    // A negative distance means the plane lies behind the ray's start.
    if (!std::isfinite(distance) || distance < 0.0f)
        return std::nullopt;
    return origin + direction * distance;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                          const Camera* a_camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(a_rect, a_screenPoint, a_camera);
    if (!world)
        return std::nullopt;
    const Vector3 local = a_rect.InverseTransformPoint(*world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return std::nullopt;
    return Vector2{local.x, local.y};
}

bool RectangleContainsScreenPoint(const RectTransform& a_rect, Vector2 a_screenPoint, const Camera* a_camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(a_rect, a_screenPoint, a_camera);
    if (!local)
        return false;
    const Rect rect = a_rect.GetRect();
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    return local->x >= rect.x && local->x <= rect.GetXMax() && local->y >= rect.y && local->y <= rect.GetYMax();
}

Vector2 WorldToScreenPoint(const Camera* a_camera, const Vector3& a_world) {
    if (!a_camera)
        return {a_world.x, a_world.y};
    const Vector3 screen = a_camera->WorldToScreenPoint(a_world);
    return {screen.x, screen.y};
}

}  // namespace korvane::RectTransformUtility
