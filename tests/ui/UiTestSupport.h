#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace korvane::test {

/// One headless window for the whole program, 160 x 120: the software driver is slow to start.
inline Platform& UiPlatform() {
    static Platform platform(PlatformOptions{"ui tests", 160, 120, true});
    return platform;
}

/// A world that draws every frame onto the 160 x 120 screen, with an overlay canvas and its raycaster.
class UiTest : public ::testing::Test {
protected:
    UiTest() : m_graphics(m_world, m_device, &m_platform) {
        RegisterUiTypes();
        m_platform.PollEvents();
        m_canvasObject = GameObject::Create("Canvas");
        m_canvasObject->AddComponent<RectTransform>();
        m_canvas = m_canvasObject->AddComponent<Canvas>();
        m_canvasObject->AddComponent<GraphicRaycaster>();
    }

    UiSystem& Ui() { return UiSystem::Get(); }
    RectTransform* Root() const { return static_cast<RectTransform*>(m_canvasObject->GetTransform()); }

    /// An object with a rect transform under `a_parent`, centred on its parent's centre unless placed.
    static RectTransform* Node(const std::string& a_name, Transform* a_parent, Vector2 a_position = {},
                               Vector2 a_size = {100, 100}) {
        GameObject* object = GameObject::Create(a_name, a_parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(a_size);
        rect->SetAnchoredPosition(a_position);
        return rect;
    }

    /// A plain coloured image; positions are from the parent's centre.
    static UiImage* Box(const std::string& a_name, Transform* a_parent, Vector2 a_position, Vector2 a_size,
                        const Color& a_color) {
        UiImage* image = Node(a_name, a_parent, a_position, a_size)->GetGameObject()->AddComponent<UiImage>();
        image->SetColor(a_color);
        return image;
    }

    /// Runs a frame and reads the screen back.
    Image Frame() {
        m_world.RunFrame();
        return m_device.ReadPixels(nullptr);
    }

    /// The pixel at screen point (x, y) from the bottom-left corner.
    static glm::ivec4 At(const Image& a_image, int a_x, int a_y) {
        return glm::ivec4(a_image.GetPixel(a_x, a_image.GetHeight() - 1 - a_y));
    }

    /// Feeds pointer input through the platform, as a hand would, and runs a frame so the UI handles it.
    /// Positions are from the bottom-left corner.
    void Pointer(EInputEvent a_type, Vector2 a_position, int a_id = kMousePointerId) {
        const glm::ivec2 size = m_platform.GetScreenSize();
        m_platform.InjectPointer(a_type, {a_position.x, static_cast<float>(size.y) - a_position.y}, a_id);
        for (const InputEvent& event : m_platform.PollEvents())
            Ui().GetEventSystem().QueueInput(event);
        m_world.RunFrame();
    }
    void Tap(Vector2 a_position, int a_id = kMousePointerId) {
        Pointer(EInputEvent::PointerDown, a_position, a_id);
        Pointer(EInputEvent::PointerUp, a_position, a_id);
    }

    // First: the device needs the platform's drawing context.
    Platform& m_platform = UiPlatform();
    World m_world;
    RenderDevice m_device;
    Graphics m_graphics;
    GameObject* m_canvasObject = nullptr;
    Canvas* m_canvas = nullptr;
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
