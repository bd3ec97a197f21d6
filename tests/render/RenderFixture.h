#pragma once

#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace korvane::test {

/// One headless window for the whole program: the software driver is slow to start.
inline Platform& SharedPlatform() {
    static Platform platform(PlatformOptions{"tests", 64, 48, true});
    return platform;
}

/// Draws into a 64 × 64 target through an orthographic camera that sees x and y from -1 to 1,
/// looking along +z from z = -10, over a black background.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    RenderTest() {
        SharedPlatform();
        m_renderer = std::make_unique<RenderDevice>();
        m_renderer->SetAmbient(glm::vec3(1.0f));
        m_renderer->GetLight().enabled = false;
        m_target = std::make_unique<RenderTexture>(kSize, kSize, 24);
        m_camera.position = {0.0f, 0.0f, -10.0f};
        m_camera.orthographic = true;
        m_camera.orthographicSize = 1.0f;
        m_camera.nearClip = 0.1f;
        m_camera.farClip = 100.0f;
        m_quad = Mesh::Quad();
    }

    static std::shared_ptr<Material> Colored(const char* a_shader, glm::vec4 a_color) {
        auto material = std::make_shared<Material>(Shader::Find(a_shader));
        material->SetColor("_Color", a_color);
        return material;
    }

    /// A quad of side `a_size` centred at `a_center`.
    DrawItem Quad(const Material& a_material, glm::vec3 a_center, float a_size = 2.0f) const {
        DrawItem item;
        item.mesh = m_quad.get();
        item.material = &a_material;
        item.model = glm::scale(glm::translate(glm::mat4(1.0f), a_center), glm::vec3(a_size));
        return item;
    }

    Image Draw(std::span<const DrawItem> a_items) {
        m_renderer->Render(m_camera, a_items, m_target.get());
        return m_renderer->ReadPixels(m_target.get());
    }

    /// The pixel at world point (x, y), as the camera sees it.
    static glm::ivec4 At(const Image& a_image, float a_x, float a_y) {
        const int column = static_cast<int>((a_x + 1.0f) * 0.5f * kSize);
        const int rowFromBottom = static_cast<int>((a_y + 1.0f) * 0.5f * kSize);
        return glm::ivec4(
            a_image.GetPixel(std::min(column, kSize - 1), kSize - 1 - std::min(rowFromBottom, kSize - 1)));
    }

    std::unique_ptr<RenderDevice> m_renderer;
    std::unique_ptr<RenderTexture> m_target;
    CameraView m_camera;
    std::shared_ptr<Mesh> m_quad;
};

/// Colours compare within a few steps: drivers may round blending differently.
inline ::testing::AssertionResult Near(glm::ivec4 a_actual, glm::ivec4 a_expected, int a_tolerance = 3) {
    const glm::ivec4 difference = glm::abs(a_actual - a_expected);
    if (difference.x <= a_tolerance && difference.y <= a_tolerance && difference.z <= a_tolerance &&
        difference.w <= a_tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a_actual.x << ", " << a_actual.y << ", " << a_actual.z << ", "
                                         << a_actual.w << "), expected (" << a_expected.x << ", " << a_expected.y
                                         << ", " << a_expected.z << ", " << a_expected.w << ")";
}

}  // namespace korvane::test
