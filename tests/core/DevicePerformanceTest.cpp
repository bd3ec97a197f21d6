/*
 * Checks how a device is graded as low, mid or high, how the grade is turned into render quality
 * settings, and that a user data component takes its values from a template. The grading reads its
 * figures from the process-wide environment, so the test writes them there and restores the copy
 * it took. The settings checks depend on their order, as each builds on the device and the
 * settings left by the steps before.
 */
#include <gtest/gtest.h>

#include "MemoryFiles.h"
#include "core/AppEnvironment.h"
#include "core/CoreAssets.h"
#include "core/DevicePerformanceUtil.h"
#include "core/UserData.h"
#include "core/Utility.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

using Level = DevicePerformanceUtil::DevicePerformanceLevel;

TEST(DevicePerformance, GradesTheDeviceInTheStatedOrder) {
    // A copy, not a reference, so the writes below leave it untouched and it can be put back at
    // the end.
    const AppEnvironment saved = AppEnvironment::Current();
    struct Case {
        int vendor, processors, graphics, system;
        Level level;
    };
    // The first two rows are low on vendor or processor count alone, whatever the memory. After
    // that both memory sizes must reach a bound: 6000 and 8000 for high, 2000 and 4000 for mid. So
    // 6000 with 7999 drops to mid, and 1999 is low even beside 16000.
    const Case cases[] = {
        {0x8086, 16, 8000, 16000, Level::Low}, {0x10de, 4, 8000, 16000, Level::Low},
        {0x10de, 8, 6000, 8000, Level::High},  {0x10de, 8, 6000, 7999, Level::Mid},
        {0x10de, 8, 2000, 4000, Level::Mid},   {0x10de, 8, 2000, 3999, Level::Low},
        {0x10de, 8, 1999, 16000, Level::Low},
    };
    for (const Case& c : cases) {
        DeviceInfo& device = AppEnvironment::Current().device;
        device.graphicsDeviceVendorId = c.vendor;
        device.processorCount = c.processors;
        device.graphicsMemorySize = c.graphics;
        device.systemMemorySize = c.system;
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(), c.level)
            << c.vendor << " " << c.processors << " " << c.graphics << " " << c.system;
    }

    // The last case is a low device. Its settings are the engine's own, which the renderer draws by.
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance(1, 0, 0);
    // Among the arguments 1, 0 and 0 the first alone is 1, so this result shows that a low device
    // takes the first.
    EXPECT_EQ(Utility::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Utility::SetQualityLevel(7, true);
    EXPECT_EQ(Utility::GetQualityLevel(), 1) << "a level that does not exist changes nothing";
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
    // A reference to the live settings, so the changes made further down show through it without
    // fetching it again.
    const QualityPreset& current = QualitySettings::GetCurrent();
    EXPECT_EQ(current.pixelLightCount, 2);
    EXPECT_EQ(current.masterTextureLimit, 1);
    EXPECT_EQ(current.shadows, EShadowQuality::Disable);
    EXPECT_EQ(current.vSyncCount, 0);
    DevicePerformanceUtil::SetQualitySettings(DevicePerformanceUtil::QualityLevel::High);
    EXPECT_EQ(current.antiAliasing, 8);
    EXPECT_EQ(current.masterTextureLimit, 1) << "only the low level changes the texture limit";
    EXPECT_TRUE(current.softParticles);
    EXPECT_EQ(current.shadows, EShadowQuality::All);
    // The cast makes a value outside the named levels. It must change nothing, so antiAliasing
    // keeps the 8 set by High.
    DevicePerformanceUtil::SetQualitySettings(static_cast<DevicePerformanceUtil::QualityLevel>(7));
    EXPECT_EQ(current.antiAliasing, 8);
    // The quality level is process-wide, so the test does not leave it at the 1 set above.
    QualitySettings::SetQualityLevel(2);
    AppEnvironment::Current() = saved;
}

TEST(UserDataComponent, ItsValuesLoadFromATemplateByName) {
    // The type has to be registered before the load, because the template refers to the component
    // by name.
    CoreAssets::RegisterTypes();
    World world;
    std::map<std::string, std::string> files{
        {"Item.template", R"({"root": {"components": [{"type": "UserData", "fields": )"
                          R"({"userDataInt": 4, "userDataFloat": 0.5, "userDataString": "gem"}}]}})"}};
    int reads = 0;
    AssetLoader loader(std::make_unique<test::MemoryFiles>(&files, &reads));
    const auto request = loader.Load("Item", AssetLoader::kTemplateKind);
    ASSERT_NE(request->GetAsset<TemplateAsset>(), nullptr) << request->GetError();
    const UserData* data = request->GetAsset<TemplateAsset>()->Instantiate()->GetComponent<UserData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->userDataInt, 4);
    EXPECT_FLOAT_EQ(data->userDataFloat, 0.5f);
    EXPECT_EQ(data->userDataString, "gem");
}

}  // namespace
}  // namespace korvane
