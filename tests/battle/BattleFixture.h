#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleTypes.h"
#include "core/AssetManager.h"
#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane::test {

/// Files held in memory, which a test may add to as it goes.
class MemorySource final : public IFileSource {
public:
    explicit MemorySource(std::map<std::string, std::string>* a_files) : m_files(a_files) {}
    bool Exists(const std::string& a_path) const override { return m_files->contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = m_files->find(a_path);
        return found == m_files->end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string>* m_files;
};

/// The bytes of a PNG file of the picture.
inline std::string PngBytes(const Image& a_image) {
    const auto path =
        std::filesystem::temp_directory_path() / ("korvane-battle-" + std::to_string(::getpid()) + ".png");
    a_image.SavePng(path.string());
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

/// One headless window for the whole program: materials and meshes need a device, and the
/// software driver is slow to start.
inline Platform& BattlePlatform() {
    static Platform platform(PlatformOptions{"battle-tests", 64, 48, true});
    return platform;
}

/// A world stepped at 60 frames a second, templates served from memory, and the battle's types
/// known by name. Each test starts with a fresh asset manager, so no pool outlives its test.
class BattleTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    BattleTest() : loader(std::make_unique<MemorySource>(&files)) {
        BattlePlatform();
        AssetManager::Destroy();
        world.SetFixedFrameTime(kFrame);
        loader.AttachToWorld();
        CoreAssets::SetLoader(&loader);
        RegisterRenderAssets(loader);
        BattleTypes::Register();
    }
    ~BattleTest() override {
        LightmapSettings::Clear();
        AssetManager::Destroy();
        CoreAssets::SetLoader(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    void Frames(int a_count) {
        for (int i = 0; i < a_count; ++i)
            world.RunFrame();
    }

    /// A template whose root has the given name and JSON members (components, children...).
    void Template(const std::string& a_path, const std::string& a_name, const std::string& a_members = "") {
        files[a_path + ".template"] =
            R"({"root": {"name": ")" + a_name + "\"" + (a_members.empty() ? "" : ", " + a_members) + "}}";
    }

    std::map<std::string, std::string> files;
    World world;
    AssetLoader loader;
};

inline ::testing::AssertionResult Near(const Vector3& a_actual, const Vector3& a_expected, float a_tolerance = 1e-4f) {
    if (std::fabs(a_actual.x - a_expected.x) <= a_tolerance && std::fabs(a_actual.y - a_expected.y) <= a_tolerance &&
        std::fabs(a_actual.z - a_expected.z) <= a_tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a_actual.x << ", " << a_actual.y << ", " << a_actual.z
                                         << "), expected (" << a_expected.x << ", " << a_expected.y << ", "
                                         << a_expected.z << ")";
}

/// The yaw in 0..360 of a transform's local rotation.
inline float Yaw(const Transform& a_transform) {
    return a_transform.GetLocalEulerAngles().y;
}

}  // namespace korvane::test
