#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AudioManager.h"
#include "core/BaseTable.h"
#include "core/CoreAssets.h"
#include "core/JsonBase.h"
#include "core/TR.h"
#include "core/TestFPS.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

// Each file in services/ runs in a domain with everything bound and the asset loader on the sample's
// assets. A file is a list of cases, `case("name", function() ... end)`; every case runs, and each
// failure is reported with its Lua traceback.
constexpr const char* kHelpers = R"lua(
function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
)lua";

const std::filesystem::path kSource = KORVANE_SOURCE_DIR;

class ServiceCases : public testing::TestWithParam<std::string> {
protected:
    ServiceCases() : m_loader(std::make_unique<FolderFileSource>((kSource / "sample/Assets").string())) {
        m_loader.AttachToWorld();
        CoreAssets::SetLoader(&m_loader);
        CoreAssets::RegisterTypes();
        // Start from no texts and no command table, whatever ran before in this process.
        JsonBase::UnLoad();
        TR::Reset();
    }
    ~ServiceCases() override {
        AudioManager::Destroy();
        JsonBase::UnLoad();
        TR::Remove(TR::EType::CN);
        TR::Remove(TR::EType::EN);
        CoreAssets::SetLoader(nullptr);
    }

    World m_world;
    AssetLoader m_loader;
};

TEST_P(ServiceCases, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kHelpers, "helpers");
    test::RunLuaCases(domain, kSource / "tests/host/services" / GetParam(), "services/" + GetParam());
}

TEST(FrameRateScript, AScriptReadsTheShownRateAndTheOverlaysSettings) {
    World world;
    GameObject* object = GameObject::Create("FPS");
    object->AddComponent<Text>();
    TestFPS* overlay = object->AddComponent<TestFPS>();
    for (int frame = 0; frame < 40; ++frame)
        world.RunFrame(1.0 / 64.0);
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(R"lua(
function Read(fps)
  fps.nbDecimal = 3
  return fps.sFPS .. " " .. fps.frequency .. " " .. fps.nbDecimal
end
)lua",
               "fps");
    EXPECT_EQ(domain.Function<std::string(TestFPS*)>("Read")(overlay), "64 0.5 3");
    EXPECT_EQ(overlay->nbDecimal, 3);
}

// The root destroys the managers before it calls `QuitGame`; what a script kept of one is its own.
TEST_F(ServiceCases, MusicRecordsKeptByAScriptOutliveTheirManager) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(R"lua(
local audio = AudioManager.Get()
audio:PlayBGM("HotUpdateResources/Sound/Lobby", true, 0.6)
audio:PlayBGM("HotUpdateResources/Sound/Click", false, 1)
current, waiting = audio:GetCurrentBGM(), audio:GetNextBGM()
assert(current and waiting, "one track plays and one waits")
)lua",
               "play");
    AudioManager::Destroy();
    domain.Run(R"lua(
assert(current.asset.path == "HotUpdateResources/Sound/Lobby", current.asset.path)
assert(current.state == AudioManager.EAudioState.FadeOut and current.targetVolume == 0, "fading out for the next")
assert(waiting.asset.path == "HotUpdateResources/Sound/Click" and waiting.targetVolume == 1)
local _ = current.audio -- null or not, as the engine has it; read either way
-- A manager fetched now is made afresh, with no music.
assert(AudioManager.Get():GetCurrentBGM() == nil)
)lua",
               "quit");
}

INSTANTIATE_TEST_SUITE_P(Services, ServiceCases, testing::ValuesIn(test::LuaCaseFiles(kSource / "tests/host/services")),
                         test::LuaCaseName);

}  // namespace
}  // namespace korvane
