#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "core/AppEnvironment.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "host/Application.h"
#include "host/update/IUpdater.h"
#include "host/update/Packer.h"
#include "host/update/StoreFileSource.h"
#include "host/update/Updater.h"
#include "servers/FileServer.h"

namespace korvane::test {

/// A project's files by list name.
using Files = std::map<std::string, std::string>;

/// Bytes that differ with the seed, so that versions of one file never match by chance.
inline std::string Content(std::size_t a_size, char a_seed) {
    std::string text(a_size, '\0');
    for (std::size_t i = 0; i < a_size; ++i)
        text[i] = static_cast<char>(a_seed + i * 31 + i / 7);
    return text;
}

/// What the update screen was told, in order.
struct ScreenLog final : IUpdater {
    void OnStart() override { ++starts; }
    void OnMessage(const std::string& a_msg) override { messages.push_back(a_msg); }
    void OnProgress(float a_progress) override { progress.push_back(a_progress); }
    void OnVersion(const std::string& a_ver) override { version = a_ver; }
    void OnClear() override { ++clears; }
    bool Said(const std::string& a_msg) const {
        return std::find(messages.begin(), messages.end(), a_msg) != messages.end();
    }

    int starts = 0;
    int clears = 0;
    std::vector<std::string> messages;
    std::vector<float> progress;
    std::string version;
};

/// One start of the application on the device road: a world with the launch scene's `Updater`,
/// its asset loader on the store, and a record of what the flow showed.
class Launch {
public:
    Launch(const std::filesystem::path& a_shipped, const std::string& a_baseUrl) {
        world.SetFixedFrameTime(1.0 / 60);
        auto source = std::make_unique<StoreFileSource>();
        store = source.get();
        loader = std::make_unique<AssetLoader>(std::move(source));
        loader->AttachToWorld();
        scenes = std::make_unique<SceneManager>(world, *loader);
        GameObject* object = GameObject::Create("Updater");
        updater = object->AddComponent<Updater>();
        updater->baseURL = a_baseUrl;
        updater->SetStreamingPath(a_shipped);
        updater->SetAssetSource(store);
        updater->SetListener(&screen);
        updater->SetGameSceneHandover([this](Scene* a_scene) {
            handedOver = true;
            sceneLoaded = a_scene != nullptr;
        });
        updater->GetMonitor().SetProbeInterval(0);
        world.RunFrame();
        handle = updater;
    }

    /// Runs frames until the game scene is handed over or a prompt waits for an answer.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!handedOver && std::chrono::steady_clock::now() < deadline) {
            Updater* flow = handle.Get();
            if (flow && !flow->GetMessageBox().GetOpen().empty())
                return;
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    /// Starts the update and answers "下载" whenever it asks; stops at any other prompt.
    void Run() {
        updater->StartUpdate();
        for (int i = 0; i < 10 && !handedOver; ++i) {
            Settle();
            if (!Press("下载"))
                return;
        }
    }

    bool Press(const std::string& a_label) {
        Updater* flow = handle.Get();
        return flow && flow->GetMessageBox().Press(a_label);
    }
    /// The texts of the open prompts.
    std::vector<std::string> Prompts() {
        std::vector<std::string> texts;
        if (Updater* flow = handle.Get())
            for (const Prompt& prompt : flow->GetMessageBox().GetOpen())
                texts.push_back(prompt.text);
        return texts;
    }

    World world;
    std::unique_ptr<AssetLoader> loader;
    std::unique_ptr<SceneManager> scenes;
    StoreFileSource* store = nullptr;
    Updater* updater = nullptr;
    Handle<Updater> handle;
    ScreenLog screen;
    bool handedOver = false;
    bool sceneLoaded = false;
};

/// Packs of a small project: the shipped one, and newer ones on a loopback server under "Android/".
class Updating : public ::testing::Test {
protected:
    Updating() {
        AppEnvironment::Current().dataPath = (folder / "data").string();
        AppEnvironment::Current().platform = "Android";
        Application::Reset();
        base = {
            {"Assets/Scenes/Game.scene", R"({"objects": []})"},
            {"Assets/Text/a.txt", Content(3000, 'a')},
            {"Assets/Text/b.txt", Content(50000, 'b')},
            {"Assets/Data/c.bin", Content(200000, 'c')},
        };
    }
    ~Updating() override { AppEnvironment::Current().platform.clear(); }

    /// Packs these files as a version into `a_out`.
    VersionList PackFiles(int a_version, const Files& a_files, const std::filesystem::path& a_out) {
        const std::filesystem::path project = folder / ("project" + std::to_string(++m_packs));
        for (const auto& [name, content] : a_files)
            WriteText(project / name, content);
        PackOptions options;
        options.project = project;
        options.out = a_out;
        options.version = a_version;
        return Pack(options);
    }
    void Ship(int a_version, const Files& a_files) { PackFiles(a_version, a_files, folder / "shipped"); }
    /// A pack of these files as the server's paths and their bytes.
    Files PackForServer(int a_version, const Files& a_files) {
        const std::filesystem::path out = folder / ("server" + std::to_string(++m_packs));
        PackFiles(a_version, a_files, out);
        Files served;
        for (const auto& item : std::filesystem::recursive_directory_iterator(out))
            if (item.is_regular_file())
                served["Android/" + item.path().lexically_relative(out).generic_string()] = ReadText(item.path());
        return served;
    }
    void Serve(const Files& a_served) {
        for (const auto& [path, bytes] : a_served)
            server.Put(path, {bytes});
    }
    /// Serves a pack of these files, replacing what was served.
    void Publish(int a_version, const Files& a_files) {
        Serve(PackForServer(a_version, a_files));
        published = a_files;
    }

    std::unique_ptr<Launch> Start() { return std::make_unique<Launch>(folder / "shipped", server.Url("")); }

    std::filesystem::path Store() const { return folder / "data" / "DLC"; }

    /// Every file of the published version reads back whole from the store, as the game would.
    void ExpectStoreHolds(const Files& a_files, const std::string& a_when = {}) {
        StoreFileSource source;
        source.SetStore(Store());
        ASSERT_EQ(source.Initialize(false), "") << a_when;
        for (const auto& [name, content] : a_files)
            EXPECT_TRUE(source.Read(name) == content) << name << " " << a_when;
    }
    /// The requested paths other than the version list.
    std::vector<std::string> FilesFetched() const {
        std::vector<std::string> paths;
        for (const std::string& path : server.Paths())
            if (path != "Android/ver")
                paths.push_back(path);
        return paths;
    }

    TempFolder folder;
    standin::FileServer server;
    Files base;
    Files published;

private:
    int m_packs = 0;
};

}  // namespace korvane::test
