/*
 * Computes a camera's matrices and converts points between world, viewport and screen. World and
 * screen points meet in viewport space, where 0 to 1 spans the camera's pixel rectangle and z
 * stays the distance in front of the camera. The projection matrix and the point conversions share
 * the same aspect and field of view limits, so they must be changed together or picked points will
 * drift from what is drawn.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// The view's half extents at distance 1 (perspective) or at any distance (orthographic).
glm::vec2 HalfExtents(const CameraView& a_camera) {
    const float aspect = a_camera.GetAspect();
    if (a_camera.orthographic)
        return {a_camera.orthographicSize * aspect, a_camera.orthographicSize};
    // The clamp keeps the tangent positive and finite. At 90 degrees it is 1, so the view reaches
    // one unit up for each unit of distance.
    const float tangent = std::tan(glm::radians(std::clamp(a_camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    return {tangent * aspect, tangent};
}

}  // namespace

glm::vec4 CameraView::GetPixelRect() const {
    const glm::vec2 size(std::max(0, targetSize.x), std::max(0, targetSize.y));
    const glm::vec2 low = glm::clamp(glm::vec2(viewport.x, viewport.y), 0.0f, 1.0f) * size;
    // Clamps the far corner, not the size: a viewport with x 0.5 and width 1 on an 800 pixel
    // target gives 400 pixels from 400.
    const glm::vec2 high = glm::clamp(glm::vec2(viewport.x + viewport.z, viewport.y + viewport.w), 0.0f, 1.0f) * size;
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

float CameraView::GetAspect() const {
    const glm::vec4 rect = GetPixelRect();
    return rect.w > 0.0f && rect.z > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::vec3 CameraView::GetForward() const {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 CameraView::GetViewMatrix() const {
    // Built from position and rotation alone, so an object's scale does not affect its view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 CameraView::GetProjectionMatrix() const {
    const float nearPlane = std::max(nearClip, 1e-4f);
    // A far plane at or before the near one is moved just past it, since equal planes would divide
    // by zero.
    const float farPlane = std::max(farClip, nearPlane + 1e-3f);
    if (orthographic) {
        const glm::vec2 half = HalfExtents(*this);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
    return glm::perspectiveLH_NO(fov, GetAspect(), nearPlane, farPlane);
}

glm::vec3 CameraView::WorldToViewportPoint(glm::vec3 a_world) const {
    const glm::vec3 local = glm::vec3(GetViewMatrix() * glm::vec4(a_world, 1.0f));
    const glm::vec2 half = HalfExtents(*this);
    // Behind a perspective camera the point mirrors, as the projection does; exactly at its eye it is the centre.
    const float scale = orthographic ? 1.0f : (local.z != 0.0f ? local.z : 1.0f);
    // With a 90 degree view and aspect 1, a local point (1, 0, 2) gives 1 / (1 * 2) = 0.5, which
    // becomes 0.75 across the viewport.
    const glm::vec2 ndc(local.x / (half.x * scale), local.y / (half.y * scale));
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 CameraView::ViewportToWorldPoint(glm::vec3 a_viewport) const {
    const glm::vec2 half = HalfExtents(*this);
    const glm::vec2 ndc(a_viewport.x * 2.0f - 1.0f, a_viewport.y * 2.0f - 1.0f);
    // Undoes the division by distance, so in perspective a z of 0 gives the camera's own position
    // for any x and y.
    const float scale = orthographic ? 1.0f : a_viewport.z;
    const glm::vec3 local(ndc.x * half.x * scale, ndc.y * half.y * scale, a_viewport.z);
    return position + rotation * local;
}

glm::vec3 CameraView::ScreenToViewportPoint(glm::vec3 a_screen) const {
    const glm::vec4 rect = GetPixelRect();
    // An empty rectangle would divide by zero, so it answers with the centre.
    return {rect.z > 0.0f ? (a_screen.x - rect.x) / rect.z : 0.5f,
            rect.w > 0.0f ? (a_screen.y - rect.y) / rect.w : 0.5f, a_screen.z};
}

glm::vec3 CameraView::ViewportToScreenPoint(glm::vec3 a_viewport) const {
    const glm::vec4 rect = GetPixelRect();
    return {rect.x + a_viewport.x * rect.z, rect.y + a_viewport.y * rect.w, a_viewport.z};
}

glm::vec3 CameraView::WorldToScreenPoint(glm::vec3 a_world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(a_world));
}

glm::vec3 CameraView::ScreenToWorldPoint(glm::vec3 a_screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(a_screen));
}

Ray CameraView::ScreenPointToRay(glm::vec2 a_screen) const {
    const float nearPlane = std::max(nearClip, 1e-4f);
    const glm::vec3 start = ScreenToWorldPoint({a_screen, nearPlane});
    // A second point one unit deeper gives the direction: it spreads from the eye in perspective
    // and runs parallel to the view when orthographic.
    const glm::vec3 end = ScreenToWorldPoint({a_screen, nearPlane + 1.0f});
    const glm::vec3 along = end - start;
    const float length = glm::length(along);
    return {start, length > 0.0f ? along / length : GetForward()};
}

}  // namespace korvane
