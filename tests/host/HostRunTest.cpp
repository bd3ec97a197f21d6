#include "host/HostApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/ErrorLog.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

LaunchOptions Sample() {
    LaunchOptions options;
    options.project = fs::path(KORVANE_SOURCE_DIR) / "sample";
    options.headless = true;
    options.dt = 1.0 / 60;
    options.frames = 600;
    options.width = 320;
    options.height = 180;
    // A folder of this process's own: the host's tests run side by side.
    options.data = fs::temp_directory_path() / ("korvane-host-run-" + std::to_string(::getpid()));
    return options;
}

fs::path WriteTemp(const std::string& a_name, const std::string& a_text) {
    const fs::path path = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + a_name);
    std::ofstream(path) << a_text;
    return path;
}

// A tap's finger lands in the frame after the button was found there; a button that is still
// moving, as on a screen that is opening, would be gone from under it.
TEST(HostRun, ATapWaitsForItsButtonToHoldStill) {
    LaunchOptions options = Sample();
    options.module = WriteTemp("korvane-jumping-button.lua", R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame()
  local screen = GuiManager.Get():CreateGuiScene("Login"):LoadGuiObject("Login", "UI/Login")
  screen:Show(false, nil)
  local button = screen:GetControl(3):ToButton()
  local jumps = 0
  button.OnClick = function()
    print("pressed after " .. jumps .. " jumps")
    Application.Quit()
  end
  BattleStateManager.Get().onUpdate = function()
    if jumps < 20 then
      jumps = jumps + 1
      button:SetAnchorPosition(jumps % 2 == 0 and -300 or 300, 0)
    end
  end
end
function HotUpdateScripts.Program.QuitGame() end
)");
    options.input = WriteTemp("korvane-tap-jumping.txt", "tap 登录\nwait 100\nquit\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(options), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("pressed after 20 jumps"), std::string::npos) << out;
}

TEST(HostRun, ATapThatFindsNoButtonEndsTheRunNamingWhatWasThere) {
    LaunchOptions options = Sample();
    options.module = WriteTemp("korvane-login-only.lua", R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame()
  GuiManager.Get():CreateGuiScene("Login"):LoadGuiObject("Login", "UI/Login"):Show(false, nil)
end
function HotUpdateScripts.Program.QuitGame() end
)");
    options.input = WriteTemp("korvane-tap-missing.txt", "wait 2\ntap 不存在\nquit\n");
    options.tapTimeout = 0.3;
    // Far more frames than 0.3 s take, so that only the tap ends the run.
    options.frames = 100000;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(options), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("input line 2: tap 不存在: no visible button with that label after 0.3 s; visible: "),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("\"登录\""), std::string::npos) << errors;
}

// The arena tour opens the arena scene from the game scene's module and makes every battle view; an error
// that escapes a step would end the run with status 1.
TEST(HostRun, TheArenaTourRunsFromTheGameScene) {
    LaunchOptions options = Sample();
    options.module = fs::path(KORVANE_SOURCE_DIR) / "sample/arena.lua";
    options.frames = 90;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(options), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The arena loaded over itself and the game scene loaded again, each time with every battle view alive:
// the map, its camera rig, its grass and the root's managers come back as the first time, and the
// views play on. On a screen of 2.17:1, wider than 16:9, so that the camera range is narrowed.
TEST(HostRun, TheArenaAndTheGameSceneLoadAgainWithEveryBattleViewAlive) {
    LaunchOptions options = Sample();
    options.module = fs::path(KORVANE_SOURCE_DIR) / "tests/host/battle/rematch.lua";
    options.width = 468;
    options.height = 216;
    options.frames = 200;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(options), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(out.find("played on through 3 arenas"), std::string::npos) << out;
}

TEST(HostRun, ExitStatusTellsWhatWentWrong) {
    LaunchOptions badSettings = Sample();
    badSettings.settings = WriteTemp("korvane-bad-settings.json", R"({"InitKorvane": {"kye": "x"}})");
    EXPECT_EQ(RunHost(badSettings), 2);

    LaunchOptions badInput = Sample();
    badInput.input = WriteTemp("korvane-bad-input.txt", "wait 1\njump\n");
    EXPECT_EQ(RunHost(badInput), 2);

    LaunchOptions noModule = Sample();
    noModule.module = WriteTemp("korvane-broken.lua", "this does not compile (");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(noModule), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("加载热更DLL失败"), std::string::npos);

    LaunchOptions failingEntry = Sample();
    failingEntry.module = WriteTemp("korvane-entry-fails.lua", R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame() error("no game today") end
function HotUpdateScripts.Program.QuitGame() print("quit after a failed entry") end
)");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(failingEntry), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("quit after a failed entry"), std::string::npos);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no game today"), std::string::npos);

    LaunchOptions throwing = Sample();
    throwing.module = WriteTemp("korvane-throws.lua", R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame()
  BattleStateManager.Get().onUpdate = function() error("battle logic failed") end
end
function HotUpdateScripts.Program.QuitGame() end
)");
    throwing.frames = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(throwing), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("battle logic failed"), std::string::npos) << errors;
    EXPECT_NE(errors.find("korvane-throws.lua"), std::string::npos) << "the error names the script: " << errors;

    LaunchOptions quitsAfterAnError = Sample();
    quitsAfterAnError.module = WriteTemp("korvane-quits-after-an-error.lua", R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame()
  local frames = 0
  BattleStateManager.Get().onUpdate = function()
    frames = frames + 1
    if frames == 1 then error("once") end
    Application.Quit()
  end
end
function HotUpdateScripts.Program.QuitGame() end
)");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(quitsAfterAnError), 1) << "a clean quit does not hide an error that escaped a step";
    testing::internal::GetCapturedStderr();

    LaunchOptions noEntry = Sample();
    noEntry.module = WriteTemp("korvane-no-entry.lua", "Program = { RunGame = function() end }\n");
    noEntry.frames = 2;
    testing::internal::CaptureStderr();
    RunHost(noEntry);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("defines no function HotUpdateScripts.Program.RunGame: nothing of it runs"), std::string::npos)
        << said;
}

}  // namespace
}  // namespace korvane
