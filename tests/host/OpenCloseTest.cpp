#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ErrorLog.h"
#include "core/TR.h"
#include "core/TimerManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "host/Application.h"
#include "host/HostApp.h"
#include "host/HostEnvironment.h"
#include "host/InitKorvane.h"
#include "host/SearchPaths.h"
#include "host/Settings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(KORVANE_SOURCE_DIR) / "sample";

/// One reading of everything a screen or a battle takes and must give back.
struct Reading {
    struct Value {
        std::string name;
        long long value = 0;
        /// Whether it must come back exactly; the heap is allowed to wobble.
        bool exact = true;
    };
    std::vector<Value> values;

    void Add(std::string a_name, long long a_value, bool a_exact = true) {
        values.push_back({std::move(a_name), a_value, a_exact});
    }
};

/// The sample's game scene run as the host runs it, with the test's script module in place of the
/// sample's: the root component loads the module and ticks the managers, and the test steps the frames
/// and calls the module's open and close functions between them.
class OpenClose : public testing::Test {
protected:
    OpenClose()
        : m_platform(PlatformOptions{"Korvane", 768, 1366, true}),
          m_graphics(m_world, m_renderer, &m_platform),
          m_assets(std::make_unique<FolderFileSource>(kSample / "Assets")),
          m_scenes(m_world, m_assets) {
        RegisterHostTypes();
        TR::Reset();
        Application::Reset();
        AudioDevice::SetWithoutSoundCard(true);
        m_renderer.SetScreenSize(m_platform.GetScreenSize());
        m_world.SetFixedFrameTime(1.0 / 60);
        TimerManager::SetRealTimeSource([this] { return m_world.GetTime().GetPreciseUnscaledTime(); });
        m_graphics.SetDrawEveryFrame(false);
        m_settings.Merge(kSample / "settings.json");
        m_assets.SetSearchPaths(ProjectSearchPaths());
        m_assets.AttachToWorld();
        RegisterRenderAssets(m_assets);
        RegisterParticleTypes();
        RegisterSkeletonAssets(m_assets);
        HostEnvironment::Current() = HostEnvironment{&m_assets, &m_settings, true, kSample,
                                                     fs::path(KORVANE_SOURCE_DIR) / "tests/host/openclose/rounds.lua"};
    }
    ~OpenClose() override {
        // The root goes first, as at the end of a run: it takes the managers and the module down with it.
        for (GameObject* object : m_world.GetAllGameObjects())
            if (object->GetComponent<InitKorvane>())
                m_world.DestroyImmediate(object);
        InitKorvane::ResetStatics();
        HostEnvironment::Current() = HostEnvironment{};
        TimerManager::SetRealTimeSource(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    /// Loads the game scene and hands over to its root, as the host does on the development road.
    ScriptDomain& Start() {
        m_scenes.LoadScene("Game");
        m_world.RunFrame();
        InitKorvane* root = nullptr;
        for (GameObject* object : m_world.GetAllGameObjects())
            if (auto* found = object->GetComponent<InitKorvane>())
                root = found;
        if (!root)
            throw std::runtime_error("the game scene has no root");
        root->key = m_settings.GetString("InitKorvane", "key");
        root->Load();
        root->OnHotFixLoaded();
        if (!InitKorvane::GetSuccess())
            throw std::runtime_error("the test's script module did not load");
        return *InitKorvane::GetAppdomain();
    }

    void Frames(int a_count) {
        for (int i = 0; i < a_count; ++i) {
            for (const InputEvent& event : m_platform.PollEvents())
                UiSystem::Get().GetEventSystem().QueueInput(event);
            m_world.RunFrame();
        }
    }

    /// Feeds touches a frame apart, as the host plays recorded input.
    void Play(const InputScript& a_input) {
        for (const InputStep& step : a_input.GetSteps())
            if (step.type == EInputStep::Wait)
                Frames(step.frames);
            else if (InputScript::Feed(step, m_platform))
                Frames(1);
    }

    /// Opens, plays (one frame drawn, so that everything reaches the graphics device), closes while
    /// things still run, and plays on until the destroyed objects are gone.
    void Round(ScriptDomain& a_domain, const char* a_open, const InputScript& a_play, const char* a_close,
               const InputScript& a_afterClose) {
        EXPECT_TRUE(a_domain.CallStatic("Rounds", a_open)) << a_open;
        Frames(2);
        Play(a_play);
        m_graphics.DrawFrame();
        TakePeak(Read(a_domain));
        EXPECT_TRUE(a_domain.CallStatic("Rounds", a_close)) << a_close;
        Play(a_afterClose);
        Frames(2);
    }
    void LobbyRound(ScriptDomain& a_domain) { Round(a_domain, "OpenLobby", m_lobbyPlay, "CloseLobby", m_lift); }
    void BattleRound(ScriptDomain& a_domain) { Round(a_domain, "OpenBattle", m_none, "CloseBattle", m_none); }

    /// Collects Lua's garbage first: objects that only the script held go with their proxies, and what
    /// they destroy is gone by the end of the next frame.
    Reading Read(ScriptDomain& a_domain) {
        a_domain.CollectGarbage();
        Frames(1);
        Reading reading;
        reading.Add("scene objects", static_cast<long long>(m_world.GetObjectCount()));
        reading.Add("components", static_cast<long long>(m_world.GetComponentCount()));
        reading.Add("handle slots in use", static_cast<long long>(Object::LiveCount()));
        reading.Add("loaded assets", static_cast<long long>(m_assets.GetLoadedCount()));
        reading.Add("routines", static_cast<long long>(m_world.GetRoutineCount()));
        const Tweens* tweens = m_world.TryGetService<Tweens>();
        reading.Add("tweens", tweens ? tweens->GetActiveCount() : 0);
        for (std::size_t kind = 0; kind < kGpuResourceKinds; ++kind) {
            const auto resource = static_cast<EGpuResource>(kind);
            reading.Add(std::string("GPU ") + GpuResources::Name(resource), GpuResources::Live(resource));
        }
        reading.Add("script values held", static_cast<long long>(a_domain.HeldValueCount()));
        reading.Add("Lua bytes", static_cast<long long>(a_domain.CollectGarbage()));
        // The allocator's bookkeeping and tables that grow to their size in steps move the heap by a few
        // bytes a round. Under the address sanitizer its allocator is not counted here.
        reading.Add("heap bytes", static_cast<long long>(mallinfo2().uordblks), false);
        return reading;
    }

    void TakePeak(const Reading& a_reading) {
        if (m_peak.values.empty()) {
            m_peak = a_reading;
            return;
        }
        for (std::size_t i = 0; i < a_reading.values.size(); ++i)
            m_peak.values[i].value = std::max(m_peak.values[i].value, a_reading.values[i].value);
    }

    Platform m_platform;
    RenderDevice m_renderer;
    World m_world;
    Graphics m_graphics;
    AssetLoader m_assets;
    SceneManager m_scenes;
    Settings m_settings;
    Reading m_peak;
    const InputScript m_lobbyPlay =
        InputScript::Load((fs::path(KORVANE_SOURCE_DIR) / "tests/host/openclose/lobby-play.txt").string());
    // The finger that was still on the joystick when its screen went.
    const InputScript m_lift = InputScript::Parse("up 204 913", "lift");
    const InputScript m_none;
};

// The lobby with every widget and the battle with every kind of view, opened and closed again and again:
// after the first rounds (which fill the pools and caches that keep idle instances) every count stays
// where it was, to the byte for Lua's memory.
TEST_F(OpenClose, TheLobbyAndABattleGiveBackEverythingTheyTake) {
    constexpr int kWarmUp = 3;
    constexpr int kRounds = 200;
    ErrorLogCapture log;
    const std::size_t escaped = EngineLog::GetEscapedCount();
    ScriptDomain& domain = Start();
    // The test's module stands in for the sample's, so the sample's own scripts are found by path.
    domain.Run("package.path = '" + (kSample / "Scripts" / "?.lua").generic_string() + "'", "path");
    const Reading start = Read(domain);
    for (int round = 0; round < kWarmUp; ++round) {
        LobbyRound(domain);
        BattleRound(domain);
    }
    const Reading before = Read(domain);
    for (int round = 0; round < kRounds; ++round) {
        LobbyRound(domain);
        BattleRound(domain);
    }
    const Reading after = Read(domain);
    // The touches reached the widgets they aim at in every round.
    EXPECT_NO_THROW(domain.Run("local rounds = " + std::to_string(kWarmUp + kRounds) + R"(
for _, name in ipairs({"mode", "more", "hero", "aimed", "knight", "chat", "stick"}) do
  local heard = Rounds.heard["lobby: " .. name] or 0
  assert(heard >= rounds, name .. " heard " .. heard .. " times")
end)",
                               "pressed"));

    std::printf("%-24s %12s %12s %12s %12s\n", "", "at start", "warmed up", "200 rounds", "peak");
    for (std::size_t i = 0; i < after.values.size(); ++i)
        std::printf("%-24s %12lld %12lld %12lld %12lld\n", after.values[i].name.c_str(), start.values[i].value,
                    before.values[i].value, after.values[i].value, m_peak.values[i].value);
    for (std::size_t i = 0; i < after.values.size(); ++i) {
        if (!after.values[i].exact)
            continue;
        EXPECT_EQ(after.values[i].value, before.values[i].value) << after.values[i].name;
    }
    // What no count sees, a structure of a few hundred bytes left behind a round, still shows here.
    const long long heapGrowth = after.values.back().value - before.values.back().value;
    EXPECT_LT(heapGrowth, 256LL * kRounds) << "heap bytes";
    // A round that failed half-way would leave things behind for reasons of its own.
    EXPECT_EQ(EngineLog::GetEscapedCount(), escaped);
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace korvane
