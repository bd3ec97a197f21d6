#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace korvane {

enum class ECameraClear {
    /// Colour and depth.
    SolidColor,
    /// Depth alone: draws over what earlier cameras left.
    Depth,
    Nothing,
};

struct Ray {
    glm::vec3 origin{0.0f};
    /// Of length 1.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// Where a camera stands and how it projects, with the conversions between world, viewport and screen.
/// Left-handed, y up, looking along its local +z. Screen points are pixels of the target from its
/// bottom-left corner; their z is the distance in front of the camera along its view direction.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// x, y, width, height as parts of the target, 0 to 1.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// The size of what it draws into, in pixels.
    glm::ivec2 targetSize{0};
    ECameraClear clear = ECameraClear::SolidColor;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    /// Bit n draws layer n.
    std::uint32_t cullingMask = 0xffffffffu;

    /// x, y, width, height in pixels of the target; never negative.
    glm::vec4 GetPixelRect() const;
    /// Width over height of the pixel rectangle; 1 when it has no height.
    float GetAspect() const;
    glm::mat4 GetViewMatrix() const;
    glm::mat4 GetProjectionMatrix() const;
    glm::vec3 GetForward() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 a_world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 a_viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 a_world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 a_screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 a_screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 a_viewport) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec2 a_screen) const;
};

}  // namespace korvane
