#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/ErrorLog.h"
#include "host/HostApp.h"
#include "host/Settings.h"
#include "servers/BattleRelay.h"
#include "servers/CommandTable.h"
#include "servers/LobbyRoutes.h"
#include "servers/LobbyServer.h"
#include "servers/MatchServer.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(KORVANE_SOURCE_DIR) / "sample";

// Files of this process's own: the road's tests run side by side, and one must not play another's input.
fs::path Temp(const std::string& a_name) {
    return fs::temp_directory_path() / ("korvane-" + std::to_string(::getpid()) + "-" + a_name);
}

LaunchOptions Road(const std::string& a_input) {
    const fs::path input = Temp("sample-road.txt");
    std::ofstream(input) << a_input;
    LaunchOptions options;
    options.project = kSample;
    options.headless = true;
    options.dt = 1.0 / 60;
    options.width = 1280;
    options.height = 720;
    options.input = input;
    options.data = Temp("sample-road");
    // Enough for a battle's seconds at any speed; a road that stalls ends here and fails.
    options.frames = 3'000'000;
    return options;
}

// The lobby stand-in, speaking the channel with the sample's own keys.
std::unique_ptr<standin::LobbyServer> Lobby() {
    Settings settings;
    settings.Merge(kSample / "settings.json");
    return std::make_unique<standin::LobbyServer>(settings.GetString("HttpManager", "key"),
                                                  settings.GetString("AESEncryption", "key1"));
}

// A loopback port that nothing listens on: the system picks it, and it is closed again at once.
int ClosedPort() {
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

// The sample's whole road, from the login screen to the result's exit, against the stand-in servers
// on loopback: a short battle in which the player fires and walks.
TEST(SampleRoad, RunsFromTheLoginToTheResultAndEachFrameMovesTheLogicOnce) {
    // Five seconds on the relay's clock: time for the taps to land however busy the machine is.
    constexpr int kFrames = 100;
    const standin::CommandTable commands =
        standin::CommandTable::Load(kSample / "Assets/HotUpdateResources/Data/Cmd.json");
    standin::BattleRelay battle(commands, {.players = 1, .frames = kFrames, .loss = 0.2, .reorder = 0.2, .seed = 3});
    standin::MatchServer match(commands, {.players = 1, .battlePort = battle.GetPort()});
    const auto lobby = Lobby();
    lobby->SetHandler(standin::LobbyRoutes(match.GetPort()));
    setenv("KORVANE_LOBBY", ("127.0.0.1:" + std::to_string(lobby->GetPort())).c_str(), 1);

    const LaunchOptions options =
        Road("tap 登录\ntap 开始\ntap 开火\ndown 158 562\nmove 222 498\nwait 300\nup 222 498\ntap 退出\n");
    ErrorLogCapture log;
    testing::internal::CaptureStdout();
    const int status = RunHost(options);
    unsetenv("KORVANE_LOBBY");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;

    std::vector<int> frames;
    std::set<std::string> states;
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        std::istringstream words(text);
        std::string battle, frame, state, hash;
        int id = 0;
        if (words >> battle >> frame >> id >> state >> hash && battle == "battle" && frame == "frame" &&
            state == "state") {
            frames.push_back(id);
            states.insert(hash);
        }
    }
    ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames)) << out;
    for (int i = 0; i < kFrames; ++i)
        EXPECT_EQ(frames[i], i + 1) << "once each, in order, over a lossy link";
    EXPECT_GT(states.size(), 2u) << "the bullet and the walk change the state";
    EXPECT_NE(out.find("result: player-1 1 kills 0"), std::string::npos) << out;
    EXPECT_LT(out.find("result: exit"), out.find("QuitGame")) << out;
}

// Plays `a_input` against the lobby on `a_lobbyPort` and returns what the module printed; the road
// must end by itself and log no error.
std::string PlayAgainst(int a_lobbyPort, const std::string& a_input) {
    setenv("KORVANE_LOBBY", ("127.0.0.1:" + std::to_string(a_lobbyPort)).c_str(), 1);
    LaunchOptions options = Road(a_input);
    options.frames = 100'000;
    ErrorLogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(options), 0);
    unsetenv("KORVANE_LOBBY");
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
    return testing::internal::GetCapturedStdout();
}

std::size_t Count(const std::string& a_text, const std::string& a_part) {
    std::size_t count = 0;
    for (std::size_t at = a_text.find(a_part); at != std::string::npos; at = a_text.find(a_part, at + 1))
        ++count;
    return count;
}

// With no lobby listening, a login says so and the button works again for a second try. A tap waits
// for its button to take presses, so each one here, a frame after the press before it is felt, follows
// that press's failure.
TEST(SampleRoad, ALoginWithoutALobbySaysSoAndTheScreenStaysUsable) {
    const std::string out = PlayAgainst(ClosedPort(), "tap 登录\nwait 1\ntap 登录\nwait 1\ntap 登录\nquit\n");
    EXPECT_GE(Count(out, "login: failed"), 2u) << "the second try fails too: " << out;
    EXPECT_EQ(out.find("login: gate"), std::string::npos) << out;
}

// A gate that does not answer: matching says so, and once the notice has gone the lobby's start button
// tries again. The notice covers the lobby, so each tap here, a frame after the press before it is felt,
// waits for that press's failure to pass.
TEST(SampleRoad, MatchingWithoutAGateSaysSoAndTheLobbyStaysUsable) {
    const auto lobby = Lobby();
    lobby->SetHandler(standin::LobbyRoutes(ClosedPort()));
    const std::string out =
        PlayAgainst(lobby->GetPort(), "tap 登录\ntap 开始\nwait 1\ntap 开始\nwait 1\ntap Settings\nquit\n");
    EXPECT_GE(Count(out, "match: 无法连接匹配服务器"), 2u) << "tried twice: " << out;
    EXPECT_EQ(out.find("battle:"), std::string::npos) << out;
}

}  // namespace
}  // namespace korvane
