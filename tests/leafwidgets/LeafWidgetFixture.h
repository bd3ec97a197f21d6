#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/AssetManager.h"
#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/GuiTypes.h"

namespace korvane::test {

/// Files served from a map the test may still change.
class LeafFiles final : public IFileSource {
public:
    explicit LeafFiles(const std::map<std::string, std::string>* a_files) : m_files(a_files) {}
    bool Exists(const std::string& a_path) const override { return m_files->contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = m_files->find(a_path);
        return found == m_files->end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    const std::map<std::string, std::string>* m_files;
};

/// The bytes of a PNG file of the picture.
inline std::string PngBytes(const Image& a_image) {
    const auto path =
        std::filesystem::temp_directory_path() / ("korvane-widgets-" + std::to_string(::getpid()) + ".png");
    a_image.SavePng(path.string());
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

/// The pixel at screen point (x, y) from the bottom-left corner.
inline glm::ivec4 At(const Image& a_image, int a_x, int a_y) {
    return glm::ivec4(a_image.GetPixel(a_x, a_image.GetHeight() - 1 - a_y));
}

/// One headless window for the whole program, 160 x 120.
inline Platform& LeafPlatform() {
    static Platform platform(PlatformOptions{"widget tests", 160, 120, true});
    return platform;
}

/// A UI root of the screen's size that takes pointers, and a world stepped 0.1 s a frame that draws
/// every frame. `Load` shows a screen template from `files` through a scene; `Pointer` feeds input
/// through the platform as a hand would.
class LeafWidgetTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    LeafWidgetTest() : graphics(world, device, &platform), loader(std::make_unique<LeafFiles>(&files)) {
        AssetManager::Destroy();
        RegisterUiTypes();
        RegisterGuiTypes();
        RegisterParticleTypes();
        TypeOf<Camera>();
        world.SetFixedFrameTime(kFrame);
        loader.AttachToWorld();
        CoreAssets::SetLoader(&loader);
        RegisterRenderAssets(loader);
        RegisterSkeletonAssets(loader);
        platform.PollEvents();
        files["UIRoot.template"] = R"({"root": {"name": "UIRoot", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [160, 120]}}, {"type": "Canvas"},
            {"type": "GraphicRaycaster"}, {"type": "UIRootManager"}]}})";
        manager = GuiManager::Get();
    }
    ~LeafWidgetTest() override {
        GuiManager::Destroy();
        AssetManager::Destroy();
        CoreAssets::SetLoader(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    /// The screen of that template, shown.
    GuiObject* Load(const std::string& a_path) {
        scene = manager->CreateGuiScene("Main");
        GuiObject* screen = scene->LoadGuiObject(a_path, a_path);
        if (screen)
            screen->Show(false, nullptr);
        return screen;
    }

    void Step(int a_frames = 1) {
        for (int i = 0; i < a_frames; ++i) {
            manager->Tick(static_cast<float>(kFrame));
            world.RunFrame();
        }
    }

    /// Positions are screen pixels from the bottom-left corner.
    void Pointer(EInputEvent a_type, Vector2 a_position, int a_id = kMousePointerId) {
        const glm::ivec2 size = platform.GetScreenSize();
        platform.InjectPointer(a_type, {a_position.x, static_cast<float>(size.y) - a_position.y}, a_id);
        for (const InputEvent& event : platform.PollEvents())
            UiSystem::Get().GetEventSystem().QueueInput(event);
        Step();
    }
    void Tap(Vector2 a_position) {
        Pointer(EInputEvent::PointerDown, a_position);
        Pointer(EInputEvent::PointerUp, a_position);
    }

    Image Frame() {
        Step();
        return device.ReadPixels(nullptr);
    }

    std::map<std::string, std::string> files;
    Platform& platform = LeafPlatform();
    World world;
    RenderDevice device;
    Graphics graphics;
    AssetLoader loader;
    GuiManager* manager = nullptr;
    std::shared_ptr<GuiScene> scene;
};

}  // namespace korvane::test
