/*
 * Runs TestFPS in a World with fixed frame times and checks the rate it shows and the colour it
 * gives to the Text beside it. The component counts frames and refreshes its number after about
 * half a second, so the tests run enough frames to pass that point. One case has no Text at all
 * and reads the number from the component instead.
 */
#include "core/TestFPS.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace korvane {
namespace {

// One frame time with the expected display; a null text skips the comparison of the number and
// leaves just the colour checked.
struct RateCase {
    double delta;
    float timeScale;
    const char* text;
    Color color;
};

TEST(TestFPS, ShowsTheAverageRateTwiceASecondInItsColour) {
    // The rates sit around the colour limits: 55 is still green, 52 is yellow and 50 is already
    // red.
    const RateCase cases[] = {
        {1.0 / 64.0, 1.0f, "帧率 : 64", Color::Green()},
        {1.0 / 55.0, 1.0f, "帧率 : 55", Color::Green()},
        // 52 in real numbers, a hair less in floats: the shown number is truncated, the colour is the point.
        {1.0 / 52.0, 1.0f, nullptr, Color::Yellow()},
        {0.02, 1.0f, "帧率 : 50", Color::Red()},
        // The rate is of real frames: time running twice as fast does not double it.
        {1.0 / 32.0, 2.0f, "帧率 : 32", Color::Red()},
    };
    for (const RateCase& rate : cases) {
        World world;
        world.GetTime().SetTimeScale(rate.timeScale);
        GameObject* object = GameObject::Create("FPS");
        Text* text = object->AddComponent<Text>();
        object->AddComponent<TestFPS>();
        // Even at the shortest frame, 40 frames of 1/64 s make 0.625 s, enough for one refresh.
        for (int frame = 0; frame < 40; ++frame)
            world.RunFrame(rate.delta);
        if (rate.text) {
            EXPECT_EQ(text->GetText(), rate.text) << "at a frame time of " << rate.delta;
        }
        EXPECT_EQ(text->GetColor(), rate.color) << "at a frame time of " << rate.delta;
    }
}

TEST(TestFPS, WithoutAFrameCountedItShowsNoNumberInRedAndWithoutATextItOnlyCounts) {
    World world;
    GameObject* object = GameObject::Create("FPS");
    Text* text = object->AddComponent<Text>();
    object->AddComponent<TestFPS>();
    // A frame of zero length adds no time to divide by, so a dash stands in for the number.
    world.RunFrame(0.0);
    EXPECT_EQ(text->GetText(), "帧率 : -");
    EXPECT_EQ(text->GetColor(), Color::Red());

    GameObject* bare = GameObject::Create("Bare");
    const TestFPS* counter = bare->AddComponent<TestFPS>();
    for (int frame = 0; frame < 40; ++frame)
        world.RunFrame(1.0 / 64.0);
    EXPECT_EQ(counter->GetShown(), "64");
    Destroy(bare);
    world.RunFrame(1.0 / 60.0);
}

}  // namespace
}  // namespace korvane
