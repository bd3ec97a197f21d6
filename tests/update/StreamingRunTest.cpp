/*
 * Runs the whole host application through `RunHost` against a loopback server and judges a start
 * by its exit status, its captured output, the store it leaves and the paths it asked for.
 * `Publish` packs the sample and puts the pack on the server, and `Options` writes a settings file
 * that names that server and returns the launch options for it. Both read the fixture's `key` and
 * `defaultKey` at the moment of the call, so a test that changes the keys has to do so before
 * either. The tests that skip `Publish` leave the server with nothing to hand out, which is how
 * they get a failing update. User input comes from small script files of taps and waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/render/Image.h"
#include "host/HostApp.h"
#include "host/Settings.h"
#include "host/update/Packer.h"
#include "host/update/VersionFile.h"
#include "servers/FileServer.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using standin::FileServer;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// `Publish` packs the sample sources anew, while the shipped pack and the key pair are read
// ready-made from the build folder and have to be there before the tests run.
const fs::path kSample = fs::path(KORVANE_SOURCE_DIR) / "sample";
const fs::path kShipped = fs::path(KORVANE_BINARY_DIR) / "sample-pack";
const fs::path kKeys = fs::path(KORVANE_BINARY_DIR) / "sample-keys";

// A newer module than the shipped one, as a game's next version would bring.
constexpr const char* kNewerModule = R"(
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame()
  local heroes = BaseTable.Load(AppConst.TableAssetPath .. "/Hero")
  print("the downloaded module runs, " .. #heroes:GetRowData() .. " heroes")
  Application.Quit()
end
function HotUpdateScripts.Program.QuitGame() end
)";

/// The sample packed as version 2 with a newer module, served on loopback as an "Android" folder.
class StreamingRun : public ::testing::Test {
protected:
    StreamingRun() {
        Settings sample;
        sample.Merge(kSample / "settings.json");
        key = sample.GetString("InitKorvane", "key");
        WriteText(folder / "newer.lua", kNewerModule);
        // The script of a normal run: one press on the download button of the update prompt.
        WriteText(folder / "tap.txt", "tap 下载\n");
    }

    // Puts a packed file at "Android/" plus its path relative to the pack, with forward slashes,
    // so `server/ver` is served as "Android/ver".
    void Publish(bool a_signed) {
        PackOptions options;
        options.project = kSample;
        options.out = folder / "server";
        options.version = 2;
        options.module = folder / "newer.lua";
        options.key = key;
        options.defaultKey = defaultKey;
        // Left unset, the module goes out unsigned; whether a start accepts that depends on the
        // public key passed to `Options`.
        if (a_signed)
            options.signingKeyPem = ReadText(kKeys / "private.pem");
        Pack(options);
        for (const auto& item : fs::recursive_directory_iterator(options.out))
            if (item.is_regular_file())
                server.Put("Android/" + item.path().lexically_relative(options.out).generic_string(),
                           {ReadText(item.path())});
    }

    // An empty `a_publicKey` leaves the setting out altogether instead of writing an empty string,
    // and `defaultKey` is treated the same way.
    LaunchOptions Options(const std::string& a_publicKey) {
        nlohmann::json settings = {
            {"Updater", {{"baseURL", server.Url("")}}},
            {"Application", {{"platform", "Android"}}},
            {"InitKorvane", {{"key", key}}},
        };
        if (!a_publicKey.empty())
            settings["InitKorvane"]["publicKey"] = a_publicKey;
        if (!defaultKey.empty())
            settings["InitKorvane"]["defaultKey"] = defaultKey;
        WriteText(folder / "settings.json", settings.dump());
        LaunchOptions options;
        options.streaming = kShipped;
        options.data = folder / "data";
        options.settings = folder / "settings.json";
        options.input = folder / "tap.txt";
        options.headless = true;
        // Game time per frame. The 200000 frames below come to about 3333 seconds of it, however
        // briefly the run really lasts.
        options.dt = 1.0 / 60;
        // Frames run without waiting, and the transfers take real time.
        options.frames = 200000;
        options.width = 320;
        options.height = 180;
        return options;
    }

    TempFolder folder;
    FileServer server;
    std::string key;
    // Stays empty except in the test of the short key.
    std::string defaultKey;
};

TEST_F(StreamingRun, AStartUpdatesTheStoreAndRunsTheDownloadedModule) {
    Publish(true);
    testing::internal::CaptureStdout();
    // The line looked for below is printed by `kNewerModule`, so it tells that the module that ran
    // is the downloaded one.
    EXPECT_EQ(RunHost(Options(ReadText(kKeys / "public.pem"))), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("prompt 提示 发现内容更新"), std::string::npos) << out;
    EXPECT_NE(out.find("update: 更新完成"), std::string::npos) << out;
    EXPECT_NE(out.find("the downloaded module runs, "), std::string::npos) << out;
    EXPECT_EQ(ReadVersionNumber(folder / "data/DLC/ver"), 2);
    EXPECT_TRUE(fs::exists(folder / "data/DLC/res"));
    // Only the two files of the module changed, and only they came over the network.
    std::vector<std::string> fetched;
    // The version list is left out, as the test is about the content fetched after it.
    for (const std::string& path : server.Paths())
        if (path != "Android/ver")
            fetched.push_back(path);
    // The two run at once, so either may be asked for first.
    std::sort(fetched.begin(), fetched.end());
    EXPECT_EQ(fetched, (std::vector<std::string>{"Android/" + std::string(kPackedModuleName),
                                                 "Android/" + std::string(kPackedModuleName) + ".sig"}));
}

// With a public key the signature is required: the unsigned pack that runs in the next test ends
// in exit status 1 here. The output is checked as well as the status, since a module could also
// run first and fail later.
TEST_F(StreamingRun, WithAPublicKeyAnUnsignedModuleIsNotRun) {
    Publish(false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(Options(ReadText(kKeys / "public.pem"))), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("the downloaded module runs"), std::string::npos) << out;
    EXPECT_NE(errors.find("the script module is not run"), std::string::npos) << errors;
}

TEST_F(StreamingRun, WithoutAPublicKeyTheModuleRunsUnchecked) {
    Publish(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(Options("")), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("the downloaded module runs"), std::string::npos);
}

TEST_F(StreamingRun, AKeyOfFewerThanSixteenCharactersGivesWayToTheDefaultKeyHoweverManyBytesItHas) {
    // Counted in bytes, 18 would pass a minimum of 16; counted in characters, 6 does not. Both
    // keys go to the packer through `Publish` and to the host through `Options`, and the module
    // runs when the two sides settle on the same one.
    key = "密钥密钥密钥";  // 6 characters in 18 bytes
    defaultKey = "0123456789abcdef";
    Publish(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHost(Options("")), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("the downloaded module runs"), std::string::npos);
}

TEST_F(StreamingRun, AServerThatCannotBeReachedEndsInARetryPromptAndExitStatusOne) {
    // Nothing has been published, so the server is up but answers the request for the version list
    // with 404. The script is then replaced by one that presses "退出" on the prompt.
    LaunchOptions options = Options("");
    WriteText(folder / "quit.txt", "tap 退出\n");
    options.input = folder / "quit.txt";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(options), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    // Reading the captured text also ends the capture; the text itself is not needed here.
    testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("prompt 提示 获取服务器版本失败：HTTP 404"), std::string::npos) << out;
    EXPECT_EQ(out.find("更新完成"), std::string::npos) << out;
}

TEST_F(StreamingRun, TheUpdateScreenDrawsItsPromptBeforeAnyResourceIsThere) {
    LaunchOptions options = Options("");
    // Pressing "重试" shows that the prompt was there; the loopback answer is back long before
    // the frames of the wait have run, so the picture holds the prompt again.
    const fs::path shot = folder / "prompt.png";
    // The steps run in order: retry, let 50000 frames pass, take the picture, quit. The wait has
    // to stay well under the 200000 frames set in `Options`, or the run would end before the
    // picture is taken.
    WriteText(folder / "shot.txt", "tap 重试\nwait 50000\nshot " + shot.string() + "\ntap 退出\n");
    options.input = folder / "shot.txt";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHost(options), 1);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    const Image picture = Image::LoadPng(shot.string());
    ASSERT_EQ(picture.GetWidth(), 320);
    // The first button's blue and the panel's slate are both on the screen.
    int button = 0;
    int panel = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const glm::u8vec4 pixel = picture.GetPixel(x, y);
            // The button is matched by a range, much blue and little red, while the panel is
            // matched by its exact colour.
            button += pixel.b > 180 && pixel.r < 100 ? 1 : 0;
            panel += pixel == glm::u8vec4{44, 52, 74, 255} ? 1 : 0;
        }
    // The picture has 320 x 180 = 57600 pixels, so the floors ask for just under 1 percent of
    // button blue and just under 9 percent of panel slate, without tying the test to exact
    // positions.
    EXPECT_GT(button, 500);
    EXPECT_GT(panel, 5000);
}

}  // namespace
}  // namespace korvane
