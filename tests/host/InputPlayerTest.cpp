/*
 * Checks when a tap in an input script gives up and what it then reports, on a clock moved by hand
 * so that a minute passes without waiting.
 */
#include "host/InputPlayer.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(InputPlayer, ATapGivesUpAfterSixtySecondsOfRealTimeAndSaysWhatItLookedFor) {
    Platform platform(PlatformOptions{"tests", 64, 48, true});
    RenderDevice renderer;
    World world;
    Graphics graphics(world, renderer, &platform);
    InputPlayer player(InputScript::Parse("wait 1\ntap 开始\nquit\n", "play.txt"), platform, graphics);
    std::chrono::steady_clock::time_point now;
    player.SetClock([&] { return now; });

    EXPECT_EQ(player.Step(), InputPlayer::EState::Playing);  // the wait
    // The last step in the loop runs at 599 * 99 ms = 59.301 s, still within the limit.
    for (int frame = 0; frame < 600; ++frame, now += 99ms)
        ASSERT_EQ(player.Step(), InputPlayer::EState::Playing) << "frame " << frame;
    // The loop leaves the clock at 59.4 s; the missing 0.6 s brings it to exactly 60 s, which
    // already counts as too late.
    now += 60s - 600 * 99ms;
    EXPECT_EQ(player.Step(), InputPlayer::EState::Failed);
    EXPECT_EQ(player.GetFailure(),
              "input line 2: tap 开始: no visible button with that label after 60 s; visible: none");
}

}  // namespace
}  // namespace korvane
