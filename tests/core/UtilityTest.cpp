/*
 * Pins the results of the static helpers in Utility: angles, random numbers, text, ids, clocks,
 * paths, device queries and the voice table. Most tests are plain input and output pairs that fix
 * the edge cases. The path and device tests change the shared AppEnvironment, so they save it
 * first and put it back at the end; the clock test drives a World by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/AppEnvironment.h"
#include "core/Utility.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// Angles run clockwise from +y toward +x, so (1, 0) is 90 and (-1, 0) is 270. The range is 0 up to
// but not including 360.
TEST(UtilityAngles, CompassAnglesStartAtPlusYAndNeverReach360) {
    struct Case {
        float x, y, angle;
    };
    const Case cases[] = {{0, 1, 0}, {1, 1, 45}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {-1, 1, 315}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Utility::GetAngle(c.x, c.y), c.angle) << c.x << ", " << c.y;
    // With x just left of the axis and y positive, the true angle lies a hair under 360, where
    // rounding up would leave the range.
    for (float step = -1; step <= 1; step += 0.001f)
        EXPECT_LT(Utility::GetAngle(-0.00001f, step), 360.f);
    // Truncated toward zero to hundredths: atan2(1, 2) is 26.565... degrees from +x.
    EXPECT_FLOAT_EQ(Utility::GetAngle(2, 1), 63.43f);
    // First minus second is (0, 5, 2), which has no x part, and gives 0. The difference taken the
    // other way round would give 180.
    EXPECT_FLOAT_EQ(Utility::GetAngle2Point({0, 5, 2}, {0, 0, 0}), 0.f);
}

TEST(UtilityAngles, AnglesFromPlusXTowardPlusZ) {
    // The zero vector has no direction; its result is fixed at 270, not 0.
    EXPECT_FLOAT_EQ(Utility::GetAngleZ(0, 0), 270);
    EXPECT_FLOAT_EQ(Utility::GetAngleZ(0, 3), 90);
    EXPECT_FLOAT_EQ(Utility::GetAngleZ(1, 1), 45);
    EXPECT_FLOAT_EQ(Utility::GetAngleZ(-1, 0), 180);
    EXPECT_FLOAT_EQ(Utility::GetAngleZ(1, -1), 315);
    // The true angle is about 0.00000006 degrees below 360, and the nearest float to that is 360
    // itself, so the result has to be brought back into range.
    EXPECT_LT(Utility::GetAngleZ(1, -1e-9f), 360.f);
}

TEST(UtilityNumbers, RandomValuesStayInTheirRanges) {
    // The upper bound is exclusive and the lower one is 1, so 3 yields 1 or 2, while 1 and 0 leave
    // no room and yield 1.
    EXPECT_EQ(Utility::GetRandomValue(1), 1);
    EXPECT_EQ(Utility::GetRandomValue(0), 1);
    // An empty range returns its bound, and a reversed one returns 0.
    EXPECT_EQ(Utility::GetRandomValueRange(5, 5), 5);
    EXPECT_EQ(Utility::GetRandomValueRange(6, 5), 0);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int value = Utility::GetRandomValueRange(-2, 2);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 2);
        seen.insert(value);
        const int one = Utility::GetRandomValue(3);
        EXPECT_TRUE(one == 1 || one == 2) << one;
    }
    // The range -2 to 2 without its end holds four values. With even draws, the chance that 500 of
    // them miss one is negligible.
    EXPECT_EQ(seen.size(), 4u);
    // Cutting goes toward zero: -1.239 becomes -1.23, where rounding down would give -1.24.
    EXPECT_FLOAT_EQ(Utility::GetFloat2(-1.239f), -1.23f);
    // 3e12 times 100 does not fit a 32-bit integer, so a value this large must come back
    // unchanged.
    EXPECT_FLOAT_EQ(Utility::GetFloat2(3e12f), 3e12f);
    EXPECT_TRUE(std::isnan(Utility::GetFloat2(NAN)));
    EXPECT_TRUE(std::isnan(Utility::GetAngle(NAN, 1)));
    EXPECT_EQ(Utility::OROperation(5, 10), 15);
}

TEST(UtilityText, SubStringCountsCodePointsAndClamps) {
    EXPECT_EQ(Utility::SubString("你好世界", 1, 2), "好世");
    EXPECT_EQ(Utility::SubString("abc", 1, 10), "bc");
    EXPECT_EQ(Utility::SubString("abc", 5, 1), "");
    // A negative start is moved to 0 and the length stays 2, hence "ab" and not "a".
    EXPECT_EQ(Utility::SubString("abc", -1, 2), "ab");
    // The byte 0xff cannot occur in UTF-8; it counts as one character and is kept as it is. The
    // literal is split because the b would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(Utility::SubString("a\xff"
                                 "b",
                                 1, 1),
              "\xff");
}

TEST(UtilityText, Md5AndIdsAreLowerCaseHexadecimal) {
    EXPECT_EQ(Utility::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utility::GetMD5Hash("中"), "aed1dfbc31703955e64806b799b67645");
    const std::string first = Utility::GetNUUID();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_NE(Utility::GetNUUID(), first);
}

TEST(UtilityClock, SecondsSinceStartUpFollowASteppedWorld) {
    World world;
    // With real time off, the clock advances by the steps given to RunFrame: 7 times 0.5 is 3.5
    // seconds, reported as 3 whole ones.
    world.GetTime().FollowRealTime(false);
    for (int frame = 0; frame < 7; ++frame)
        world.RunFrame(0.5);
    EXPECT_EQ(Utility::GetRealtimeSinceStartup(), 3);
    const std::int64_t now = Utility::GetCurrentMillisecondTime();
    // The two clocks are read one after the other and may fall on either side of a full second, so
    // a difference of 1 is allowed.
    EXPECT_NEAR(static_cast<double>(now / 1000), Utility::GetCurrentSecondTime(), 1);
}

TEST(UtilityPaths, FileAndFolderNames) {
    EXPECT_EQ(Utility::GetFileName("a\\b\\c.txt", false), "c");
    EXPECT_EQ(Utility::GetFileName("a/b/c.tar.gz", false), "c.tar");
    // A dot in a folder name does not start an extension; only the last part of the path is cut.
    EXPECT_EQ(Utility::GetFileName("a.dir/file", false), "file");
    EXPECT_EQ(Utility::GetFileName("a/b/c.txt", true), "c.txt");
    EXPECT_EQ(Utility::GetFileName("", true), "");
    EXPECT_EQ(Utility::GetFolderPath("a\\b\\c.txt"), "a/b");
    // Without a separator there is no folder to split off, and the input comes back whole.
    EXPECT_EQ(Utility::GetFolderPath("c.txt"), "c.txt");
    EXPECT_EQ(Utility::GetFolderName("a/b/c.txt"), "b");
    EXPECT_EQ(Utility::GetFolderName("b/c.txt"), "b");
    EXPECT_EQ(Utility::GetFolderName("c.txt"), "");
    EXPECT_EQ(Utility::GetFolderName("/c.txt"), "");
    // The folder name is what stands between the last two slashes, which here is empty.
    EXPECT_EQ(Utility::GetFolderName("a//c.txt"), "");
}

TEST(UtilityPaths, AssetAndFullPathsConvertThroughTheDataPath) {
    AppEnvironment& environment = AppEnvironment::Current();
    const std::string saved = environment.dataPath;
    environment.dataPath = "/game/Assets";
    EXPECT_EQ(Utility::MediaPathToFullPath("x/y.png"), "/game/Assets//x/y.png");
    EXPECT_EQ(Utility::MediaPathToFullPath(""), "");
    EXPECT_EQ(Utility::MediaPathToAssetPath("x/y.png"), "Assets//x/y.png");
    EXPECT_EQ(Utility::AssetPathToMediaPath("Assets//x/y.png"), "x/y.png");
    // The double slash that MediaPathToAssetPath writes is also what this direction looks for; a
    // single slash gives an empty result.
    EXPECT_EQ(Utility::AssetPathToMediaPath("Assets/x/y.png"), "");
    EXPECT_EQ(Utility::FullPathToAssetPath("\\game\\Assets\\x\\y.png"), "Assets/x/y.png");
    EXPECT_EQ(Utility::FullPathToAssetPath("/other/y.png"), "");
    EXPECT_EQ(Utility::AssetPathToFullPath("Assets//x/y.png"), "/game/Assets//x/y.png");
    EXPECT_EQ(Utility::AssetPathToFullPath("Assets/x/y.png"), "/game/Assets/x/y.png");
    EXPECT_EQ(Utility::VoiceAssetPath(), "Assets/HotUpdateResources/Sound");
    environment.dataPath = saved;
}

TEST(UtilityDevice, ScreenShapeAndPlatformComeFromTheEnvironment) {
    AppEnvironment& environment = AppEnvironment::Current();
    const AppEnvironment saved = environment;
    const struct {
        int width, height;
        bool pad;
    } screens[] = {{2048, 1536, true}, {1920, 1080, true}, {2340, 1080, false}, {100, 0, false}};
    // The width to height ratios are 1.33, 1.78 and 2.17, so the limit for a pad lies between the
    // last two. A height of 0 must give false.
    for (const auto& screen : screens) {
        environment.screenWidth = screen.width;
        environment.screenHeight = screen.height;
        EXPECT_EQ(Utility::IsPad(), screen.pad) << screen.width << "x" << screen.height;
    }
    environment.platform = "Windows";
    EXPECT_STREQ(Utility::GetPlatformName(), "Win");
    environment.platform = "Linux";
    // A platform without a short name gives a null pointer, so callers have to check before using
    // it as text.
    EXPECT_EQ(Utility::GetPlatformName(), nullptr);
    environment.appTag = "10.0.0.7:9550";
    EXPECT_EQ(Utility::GetAppTag(), "10.0.0.7:9550");
    environment.device.deviceModel = "Desk";
    environment.screenWidth = 1280;
    environment.screenHeight = 720;
    EXPECT_EQ(Utility::GetDeviceInfo(), "设备模型：Desk\n设备分辨率：1280*720");
    environment = saved;
}

TEST(UtilityVoices, TheFirstRecordOfAnIdStays) {
    Utility::SaveVoiceTableData(41, 1, "Sound/Click", false, 80);
    // The second save under id 41 changes nothing, and an id that was not saved reads as a blank
    // record with id 0.
    Utility::SaveVoiceTableData(41, 2, "Sound/Other", true, 10);
    const Utility::voiceTableData record = Utility::GetVoiceTableData(41);
    EXPECT_EQ(record.path, "Sound/Click");
    EXPECT_EQ(record.volume, 80);
    const Utility::voiceTableData none = Utility::GetVoiceTableData(42);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.path, "");
}

}  // namespace
}  // namespace korvane
