#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "host/update/GlyphFace.h"
#include "host/update/UpdateScreen.h"

namespace korvane {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Where the bar lies at this size: from 3/20 of the width, 7/10 of it wide, at row 420/720.
constexpr int kBarLeft = kWidth * 3 / 20;
constexpr int kBarWidth = kWidth * 7 / 10;
constexpr int kBarMiddle = 210 + 6;

bool IsFill(glm::u8vec4 a_pixel) {
    return a_pixel.g > 150 && a_pixel.r < 100;
}

/// True when some pixel of the rows differs between the two pictures.
bool RowsDiffer(const Image& a_left, const Image& a_right, int a_top, int a_bottom) {
    for (int y = a_top; y < a_bottom; ++y)
        for (int x = 0; x < a_left.GetWidth(); ++x)
            if (a_left.GetPixel(x, y) != a_right.GetPixel(x, y))
                return true;
    return false;
}

TEST(UpdateScreen, TheBarIsFilledAsFarAsTheProgressWithOutOfRangeValuesHeldToItsEnds) {
    struct Case {
        float progress;
        float filledUpTo;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f},
                         Case{-2.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        Image picture(kWidth, kHeight);
        UpdateScreenState state;
        state.progress = c.progress;
        PaintUpdateScreen(state, picture, nullptr);
        for (const float along : {0.05f, 0.2f, 0.3f, 0.45f, 0.55f, 0.95f}) {
            const int x = kBarLeft + static_cast<int>(along * kBarWidth);
            EXPECT_EQ(IsFill(picture.GetPixel(x, kBarMiddle)), along < c.filledUpTo)
                << "progress " << c.progress << " at " << along;
        }
    }
}

TEST(UpdateScreen, APromptPaintsItsButtonsAndAPressOnOneRunsItsAction) {
    Camera::SetScreenSize({kWidth, kHeight});
    MessageBox box;
    UpdateScreen screen;
    screen.SetMessageBox(&box);
    box.SetView(&screen);
    std::string pressed;
    box.Show(
        "提示", "发现内容更新，总计需要下载 2.00MB 内容", "下载", [&] { pressed = "下载"; }, "退出",
        [&] { pressed = "退出"; });
    screen.Refresh();
    ASSERT_EQ(screen.GetState().prompts.size(), 1u);

    // The second button lies right of the first, both inside the picture; nothing else takes a press.
    EXPECT_FALSE(screen.Press({5.0f, 5.0f}));
    const Image& picture = screen.GetPicture();
    const int row = kHeight / 2 + 40;
    int firstButton = -1;
    for (int x = 0; x < kWidth && firstButton < 0; ++x)
        if (const glm::u8vec4 pixel = picture.GetPixel(x, row); pixel.b > 180 && pixel.r < 100)
            firstButton = x;
    ASSERT_GE(firstButton, 0) << "no button painted on row " << row;
    EXPECT_TRUE(screen.Press({static_cast<float>(firstButton + 8), static_cast<float>(kHeight - 1 - row)}));
    EXPECT_EQ(pressed, "下载");
    EXPECT_TRUE(box.GetOpen().empty());
    EXPECT_TRUE(screen.GetState().prompts.empty());
    // The closed prompt's button is gone at once, before any repaint.
    pressed.clear();
    EXPECT_FALSE(screen.Press({static_cast<float>(firstButton + 8), static_cast<float>(kHeight - 1 - row)}));
    EXPECT_TRUE(pressed.empty());
}

TEST(UpdateScreen, TextsAreDrawnAndTheSizesAndSpeedShowOnlyWhileADownloadRuns) {
    auto face = GlyphFace::OpenBuiltIn();
    if (!face)
        GTEST_SKIP() << "this build found no font for the screen";
    UpdateScreenState state;
    state.status = "下载中...";
    state.progress = 0.5f;
    Image idle(kWidth, kHeight);
    PaintUpdateScreen(state, idle, face.get());
    Image bare(kWidth, kHeight);
    PaintUpdateScreen(state, bare, nullptr);
    // The status line above the bar.
    EXPECT_TRUE(RowsDiffer(idle, bare, 180, 205));
    // Below the bar nothing, until a download reports its bytes and speed.
    EXPECT_FALSE(RowsDiffer(idle, bare, 230, 250));
    state.done = 3 << 20;
    state.size = 8 << 20;
    state.speed = 512 * 1024;
    Image downloading(kWidth, kHeight);
    PaintUpdateScreen(state, downloading, face.get());
    EXPECT_TRUE(RowsDiffer(downloading, idle, 230, 250));
    EXPECT_GT(face->Measure("3.00MB / 8.00MB", 11), face->Measure("3.00MB", 11));
}

}  // namespace
}  // namespace korvane
