/*
 * Takes the root component through its life against a throwaway project folder: load a script
 * module, call its entry, tick the managers, tear down. The fixture publishes folder, settings and
 * asset loader through HostEnvironment::Current() before a root exists, and each test then writes
 * the module it needs and calls Load itself. Modules are Lua text that notes its calls in a global
 * table, so what ran is read back from the script state. Load problems are checked through
 * captured log lines. Instance, success flag and domain are reached through statics, which is why
 * every test ends in ResetStatics.
 */
#include "host/InitKorvane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Aes.h"
#include "base/ErrorLog.h"
#include "battle/BattleStateManager.h"
#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "host/HostEnvironment.h"
#include "host/Settings.h"
#include "script/ScriptDomain.h"
#include "script/ScriptModule.h"
#include "ui/GuiManager.h"
#include "ui/GuiScene.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "0123456789abcdef";

// `calls` is global so that Calls() can find it by name. Entries are appended, so after one entry
// and one exit index 1 holds "RunGame" and index 2 "QuitGame".
const std::string kProgram = R"(
HotUpdateScripts = { Program = {} }
calls = {}
function HotUpdateScripts.Program.RunGame() calls[#calls + 1] = "RunGame" end
function HotUpdateScripts.Program.QuitGame() calls[#calls + 1] = "QuitGame" end
)";

// Makes the parent folders first, since a fresh project has only Assets/. Binary mode keeps
// encrypted bytes as they are, and a second write to the same path replaces the old text.
void WriteFile(const fs::path& a_path, const std::string& a_text) {
    fs::create_directories(a_path.parent_path());
    std::ofstream(a_path, std::ios::binary) << a_text;
}

// ECB takes no IV, so the key alone is enough to read the result back, and PKCS7 lets the text
// have any length. A failed encryption comes back as an empty string, not as an error.
std::string Encrypt(const std::string& a_plain, const std::string& a_key) {
    const auto bytes = Aes::Encrypt(AsBytes(a_plain), AsBytes(a_key), EAesMode::Ecb, EAesPadding::Pkcs7);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

/// A world with a project folder on disk and one root object, torn down in order.
class RootFixture : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder;
        // removing it first clears what an earlier run with the same id may have left.
        m_project = fs::temp_directory_path() / ("korvane-root-" + std::to_string(::getpid()));
        fs::remove_all(m_project);
        fs::create_directories(m_project / "Assets");
        m_settings.MergeText(R"({"InitKorvane": {"defaultKey": "fedcba9876543210"}})", "settings.json");
        m_assets = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(m_project / "Assets"));
        // The environment holds plain pointers to the fixture's loader and settings, so TearDown
        // has to replace it before those members are destroyed.
        HostEnvironment::Current() = HostEnvironment{m_assets.get(), &m_settings, true, m_project, {}};
        m_world.SetFixedFrameTime(0.008);
    }
    // The root goes first, while its environment, statics and folder still stand, because
    // destroying it may call the module's QuitGame. A test that destroys the root itself sets
    // m_object to null, so no dangling pointer arrives here.
    void TearDown() override {
        m_world.DestroyImmediate(m_object);
        HostEnvironment::Current() = HostEnvironment{};
        InitKorvane::ResetStatics();
        fs::remove_all(m_project);
    }

    // Sets the key but does not load, so a test can still change the root or the environment
    // before it calls Load. The reference is good until m_object is destroyed.
    InitKorvane& MakeRoot(const std::string& a_key) {
        m_object = GameObject::Create("Root");
        InitKorvane* root = m_object->AddComponent<InitKorvane>();
        root->key = a_key;
        return *root;
    }
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        lua_State* L = InitKorvane::GetAppdomain()->State();
        lua_getglobal(L, "calls");
        // lua_geti pushes the entry and returns its type, so the loop ends at the first index that
        // holds no string. The step pops each string it has read; the last non-string and the
        // table itself are left for lua_settop.
        for (lua_Integer i = 1; lua_geti(L, -1, i) == LUA_TSTRING; ++i, lua_pop(L, 1))
            calls.emplace_back(lua_tostring(L, -1));
        lua_settop(L, 0);
        return calls;
    }

    fs::path m_project;
    Settings m_settings;
    World m_world;
    // Made in SetUp, because its file source needs the project path.
    std::unique_ptr<AssetLoader> m_assets;
    GameObject* m_object = nullptr;
};

TEST_F(RootFixture, DevelopmentRoadLoadsTheModuleAndCallsEntryAndExit) {
    WriteFile(m_project / InitKorvane::DLLPath, JoinModule({{"Program", "Program.lua", kProgram}}));
    InitKorvane& root = MakeRoot(kKey);
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    EXPECT_EQ(InitKorvane::GetInstance(), &root);
    root.OnHotFixLoaded();
    EXPECT_EQ(Calls(), std::vector<std::string>{"RunGame"});
    EXPECT_EQ(EventSystem::Get()->GetEventName(5), "ErrorLog");
    EXPECT_EQ(EventSystem::Get()->GetCurrentMaxEventID(), 6);

    // Taken before the root is destroyed: the exit call happens during the destruction, and its
    // trace can be read only from this script state afterwards.
    const auto domain = InitKorvane::GetAppdomain();
    m_world.DestroyImmediate(m_object);
    m_object = nullptr;
    lua_State* L = domain->State();
    lua_getglobal(L, "calls");
    lua_geti(L, -1, 2);
    EXPECT_STREQ(lua_tostring(L, -1), "QuitGame");
    lua_settop(L, 0);
}

TEST_F(RootFixture, DeviceRoadDecryptsWithTheDefaultKeyWhenTheRootsKeyIsShort) {
    HostEnvironment::Current().development = false;
    // Only the default key from the settings fits this file. The root's own key has five bytes,
    // while AES takes 16, 24 or 32, so a successful load shows that the default was used.
    WriteFile(m_project / "Assets" / InitKorvane::kModuleAsset, Encrypt(kProgram, "fedcba9876543210"));
    InitKorvane& root = MakeRoot("short");
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    root.OnHotFixLoaded();
    EXPECT_EQ(Calls(), std::vector<std::string>{"RunGame"});
}

TEST_F(RootFixture, FailedLoadsSayWhyAndRetryOnceWithoutSymbols) {
    WriteFile(m_project / InitKorvane::DLLPath, "this is not Lua (");
    WriteFile(m_project / InitKorvane::PdbPath, R"({"files": {}})");
    ErrorLogCapture errors;
    InitKorvane& root = MakeRoot(kKey);
    root.usePdb = true;
    root.Load();
    EXPECT_FALSE(InitKorvane::GetSuccess());
    EXPECT_FALSE(root.usePdb);
    // The lines follow the two attempts: the error of the load with symbols, the notice that the
    // symbols are unusable, the error of the load without them, the final failure, and the real
    // cause. Searching backwards from position 0 matches only at the start, so these checks
    // compare prefixes.
    const auto lines = errors.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text.rfind("加载热更DLL错误：\n", 0), 0u);
    EXPECT_EQ(lines[1].text.rfind("PDB不可用", 0), 0u);
    EXPECT_EQ(lines[2].text.rfind("加载热更DLL错误：\n", 0), 0u);
    EXPECT_EQ(lines[3].text.rfind("加载热更DLL失败", 0), 0u);
    // The project's own line speaks of a missing file; the next one says what was really wrong.
    EXPECT_EQ(lines[4].text, (m_project / InitKorvane::DLLPath).string() +
                                 " was read but did not load: HotUpdateScripts:1: syntax error near 'is'");
    EXPECT_TRUE(InitKorvane::GetAppdomain()) << "a failed load leaves its domain";

    // usePdb is already off from the load above, so a missing file gives just two lines, with no
    // second attempt.
    fs::remove(m_project / InitKorvane::DLLPath);
    errors.Clear();
    root.Load();
    ASSERT_EQ(errors.Lines().size(), 2u);
    EXPECT_EQ(errors.Lines()[0].text, "DLL文件不存在");
    EXPECT_EQ(errors.Lines()[1].text, (m_project / InitKorvane::DLLPath).string() +
                                          ": no script module there, and no Scripts/ folder to join one from");

    // The module at DLLPath is still missing too, so the path in the message shows that the
    // override is the one looked for.
    HostEnvironment::Current().moduleOverride = "/nonexistent.lua";
    errors.Clear();
    root.Load();
    ASSERT_EQ(errors.Lines().size(), 2u);
    EXPECT_EQ(errors.Lines()[1].text, "/nonexistent.lua: no such file");
}

// The project road runs what Scripts/ holds now: a module older than a script is joined again, and
// a script that does not compile is named with its line, as the project names it.
TEST_F(RootFixture, ProjectRoadJoinsScriptsNewerThanTheModule) {
    WriteFile(m_project / "Scripts/Program.lua", kProgram);
    ErrorLogCapture log;
    InitKorvane& root = MakeRoot(kKey);
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "there is no script module yet: joined Scripts/ into " + (m_project / InitKorvane::DLLPath).string());

    const auto moduleTime = fs::last_write_time(m_project / InitKorvane::DLLPath);
    WriteFile(m_project / "Scripts/Program.lua",
              "HotUpdateScripts = { Program = {} }\ncalls = {}\n"
              "function HotUpdateScripts.Program.RunGame() calls[#calls + 1] = 'the new RunGame' end\n");
    // The time is set by hand, because two writes in quick succession could carry the same
    // timestamp and the script would not count as newer.
    fs::last_write_time(m_project / "Scripts/Program.lua", moduleTime + std::chrono::seconds(2));
    log.Clear();
    root.Load();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("Scripts/Program.lua is newer than the script module: joined Scripts/", 0), 0u)
        << log.Lines()[0].text;
    root.OnHotFixLoaded();
    EXPECT_EQ(Calls(), std::vector<std::string>{"the new RunGame"});

    WriteFile(m_project / "Scripts/Util.lua", "local x = = 1\n");
    // Four seconds puts Util.lua after Program.lua, which stands at two, and the message is
    // expected to name Util.lua.
    fs::last_write_time(m_project / "Scripts/Util.lua", moduleTime + std::chrono::seconds(4));
    log.Clear();
    root.Load();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "the script module is not run: Scripts/Util.lua is newer than the script module, and Scripts/ cannot "
              "be joined: Scripts/Util.lua:1: unexpected symbol near '='");
}

TEST_F(RootFixture, AModuleWithoutItsEntrySaysWhatWasLookedFor) {
    // Valid Lua, but Program is a global of its own and not a field of HotUpdateScripts. Load
    // therefore succeeds, and the missing entry shows only when OnHotFixLoaded looks for it.
    WriteFile(m_project / InitKorvane::DLLPath, "Program = {}\nfunction Program.RunGame() end\n");
    ErrorLogCapture log;
    InitKorvane& root = MakeRoot(kKey);
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    root.OnHotFixLoaded();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, (m_project / InitKorvane::DLLPath).string() +
                                       " loaded, but defines no function HotUpdateScripts.Program.RunGame: nothing "
                                       "of it runs");
}

TEST_F(RootFixture, ModuleKeysAreNeverLogged) {
    WriteFile(m_project / InitKorvane::DLLPath, kProgram);
    ErrorLogCapture errors;
    InitKorvane& root = MakeRoot("0123456789abcdef0123");  // 20 bytes: no AES key length
    root.Load();
    EXPECT_FALSE(InitKorvane::GetSuccess());
    // Looks for the first sixteen characters, so a line that holds only that much of the key fails
    // as well.
    for (const auto& line : errors.Lines())
        EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
}

TEST_F(RootFixture, TickGathersFrameTimeUntilItReachesTheThreshold) {
    WriteFile(m_project / InitKorvane::DLLPath, kProgram);
    InitKorvane& root = MakeRoot(kKey);
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    std::vector<float> seen;
    // The callback sees tick after the frame's time is added and before the reset: 0.008 and 0.016
    // stay below the threshold of 0.02, 0.024 passes it, and tick is 0 once the third frame is
    // over.
    BattleStateManager::Get()->SetOnUpdate([&] { seen.push_back(root.tick); });
    for (int frame = 0; frame < 3; ++frame)
        m_world.RunFrame();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.008f, 1e-6);
    EXPECT_NEAR(seen[1], 0.016f, 1e-6);
    EXPECT_NEAR(seen[2], 0.024f, 1e-6);
    EXPECT_EQ(root.tick, 0.0f);

    m_world.SetFixedFrameTime(0.02);
    m_world.RunFrame();
    EXPECT_EQ(root.tick, 0.0f) << "the threshold itself resets";
}

TEST_F(RootFixture, AManagerWhoseTickFailsIsLoggedAndTheOthersStillTick) {
    WriteFile(m_project / InitKorvane::DLLPath, kProgram);
    InitKorvane& root = MakeRoot(kKey);
    root.Load();
    ASSERT_TRUE(InitKorvane::GetSuccess());
    GuiManager::Get()->CreateGuiScene("Broken")->SetOnTick([](int) { throw std::runtime_error("screen fault"); });
    // Ties the timers to the world's clock, so each fixed frame of 0.02 s moves them well past the
    // 0.001 s interval, however fast the test runs.
    TimerManager::SetRealTimeSource([this] { return m_world.GetTime().GetPreciseUnscaledTime(); });
    int timers = 0;
    TimerManager::Get()->CreateTimer(0.001f, 0, [&](int) { ++timers; });
    std::vector<float> seen;
    BattleStateManager::Get()->SetOnUpdate([&] {
        seen.push_back(root.tick);
        throw std::runtime_error("battle fault");
    });
    // The count runs on across tests, so only the difference is compared: two faults a frame over
    // three frames make 6.
    const std::size_t escaped = EngineLog::GetEscapedCount();
    m_world.SetFixedFrameTime(0.02);
    for (int frame = 0; frame < 3; ++frame)
        m_world.RunFrame();
    EXPECT_EQ(EngineLog::GetEscapedCount() - escaped, 6u) << "both faults, on each frame";
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GE(timers, 2) << "the timers tick after the screens";
    EXPECT_EQ(root.tick, 0.0f) << "the frame's time is still gathered and reset";
    // The screen would go on throwing in later frames, and the time source captures this fixture,
    // so neither may outlive the test.
    GuiManager::Get()->DestroyGuiScene("Broken");
    TimerManager::SetRealTimeSource(nullptr);
}

TEST_F(RootFixture, OnlyTheLatestPauseListenerHearsPauses) {
    InitKorvane& root = MakeRoot(kKey);
    std::vector<std::string> heard;
    // The first listener also records something for both states, so a call to it would show up as
    // an extra entry.
    root.AddApplicationPauseListener([&](bool a_paused) { heard.push_back(a_paused ? "first paused" : "first"); });
    root.AddApplicationPauseListener([&](bool a_paused) { heard.push_back(a_paused ? "paused" : "resumed"); });
    m_world.RunFrame();
    m_world.SendApplicationPause(true);
    m_world.SendApplicationPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(RootFixture, DestroyedBeforeAnyLoadItTearsDownWithoutAnExitCall) {
    InitKorvane& root = MakeRoot(kKey);
    (void)root;
    TimerManager::Get();
    m_world.DestroyImmediate(m_object);
    m_object = nullptr;
    EXPECT_FALSE(InitKorvane::GetAppdomain());
    EXPECT_EQ(InitKorvane::GetInstance(), nullptr);
}

}  // namespace
}  // namespace korvane
