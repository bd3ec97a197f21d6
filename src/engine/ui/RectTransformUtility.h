#pragma once

#include <optional>

#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class Camera;
class RectTransform;

/// Conversions between screen pixels and rectangles. A null camera means a canvas laid over the screen,
/// whose world space is the screen's pixels; otherwise the camera's projection is used, perspective or
/// orthographic. Screen points count from the bottom-left corner.
namespace RectTransformUtility {

/// Where the screen point lands on the rectangle's plane, in the rectangle's own space; empty when the
/// point's ray runs along the plane or away from it.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                          const Camera* a_camera);
/// The same point in world space.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                          const Camera* a_camera);
/// Whether the point lands inside the rectangle; its lower and left edges count as inside.
bool RectangleContainsScreenPoint(const RectTransform& a_rect, Vector2 a_screenPoint, const Camera* a_camera);
Vector2 WorldToScreenPoint(const Camera* a_camera, const Vector3& a_world);

}  // namespace RectTransformUtility
}  // namespace korvane
