/*
 * Tests the update screen from three sides: the picture `PaintUpdateScreen` makes of a state, the
 * presses an `UpdateScreen` passes on to its message box, and the rectangles `LayOutUpdateScreen`
 * works out. The painting tests look at colours in known places or compare two pictures row by
 * row. The layout tests turn texts and buttons into rectangles with `Box` and check them with
 * `Inside` and `Overlap`. Tests that need glyphs skip themselves when the build has no font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "host/update/GlyphFace.h"
#include "host/update/UpdateScreen.h"
#include "host/update/UpdateScreenPicture.h"

namespace korvane {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Where the bar lies at this size: from 3/20 of the width, 7/10 of it wide, at row 420/720.
constexpr int kBarLeft = kWidth * 3 / 20;
// The bar covers 448 columns, from 96 to 543.
constexpr int kBarWidth = kWidth * 7 / 10;
// Row 420 of 720 is row 210 of 360, the top of the bar; 6 rows further down lies within it.
constexpr int kBarMiddle = 210 + 6;

// Much green with little red counts as filled, and other colours as not filled.
bool IsFill(glm::u8vec4 a_pixel) {
    return a_pixel.g > 150 && a_pixel.r < 100;
}

/// True when some pixel of the rows differs between the two pictures.
bool RowsDiffer(const Image& a_left, const Image& a_right, int a_top, int a_bottom) {
    // `a_bottom` itself is left out. The width is taken from `a_left`, so both pictures have to be
    // of one size.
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
    // NaN compares false with both limits, so `std::clamp` alone would let it through; the bar has
    // to come out empty instead.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f},
                         Case{-2.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        Image picture(kWidth, kHeight);
        UpdateScreenState state;
        state.progress = c.progress;
        // The bar needs no glyphs, so this test passes no face and also runs on a build without a
        // font.
        PaintUpdateScreen(state, picture, nullptr);
        for (const float along : {0.05f, 0.2f, 0.3f, 0.45f, 0.55f, 0.95f}) {
            // The sample points keep clear of the ends of the fill. At progress 0.25 the fill
            // stops at column 96 + 112 = 208, and the nearest samples are 185 (0.2) and 230 (0.3).
            const int x = kBarLeft + static_cast<int>(along * kBarWidth);
            EXPECT_EQ(IsFill(picture.GetPixel(x, kBarMiddle)), along < c.filledUpTo)
                << "progress " << c.progress << " at " << along;
        }
    }
}

TEST(UpdateScreen, APromptPaintsItsButtonsAndAPressOnOneRunsItsAction) {
    // Set before the screen paints, because the scan below reads `kWidth` columns and the presses
    // are worked out from `kHeight`.
    Camera::SetScreenSize({kWidth, kHeight});
    MessageBox box;
    UpdateScreen screen;
    // The two are linked both ways: a press goes from the screen to the box, and the box has the
    // screen as its view.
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
    // Row 220, where the buttons are expected at this size. Scanning it from the left meets the
    // first button before the second.
    const int row = kHeight / 2 + 40;
    int firstButton = -1;
    for (int x = 0; x < kWidth && firstButton < 0; ++x)
        if (const glm::u8vec4 pixel = picture.GetPixel(x, row); pixel.b > 180 && pixel.r < 100)
            firstButton = x;
    ASSERT_GE(firstButton, 0) << "no button painted on row " << row;
    // Picture rows count from the top and presses from the bottom, so row 220 becomes 360 - 1 -
    // 220 = 139. Going 8 pixels to the right keeps the press off the button's edge.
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
    // This picture and the next differ in the face alone, so a pixel that differs between them
    // belongs to a text.
    Image idle(kWidth, kHeight);
    PaintUpdateScreen(state, idle, face.get());
    Image bare(kWidth, kHeight);
    PaintUpdateScreen(state, bare, nullptr);
    // The status line above the bar.
    EXPECT_TRUE(RowsDiffer(idle, bare, 180, 205));
    // Below the bar nothing, until a download reports its bytes and speed.
    EXPECT_FALSE(RowsDiffer(idle, bare, 230, 250));
    // 3 MB of 8 MB at 512 KB/s. The progress stays at 0.5, so what changes below the bar comes
    // from these figures and not from the bar.
    state.done = 3 << 20;
    state.size = 8 << 20;
    state.speed = 512 * 1024;
    Image downloading(kWidth, kHeight);
    PaintUpdateScreen(state, downloading, face.get());
    EXPECT_TRUE(RowsDiffer(downloading, idle, 230, 250));
    EXPECT_GT(face->Measure("3.00MB / 8.00MB", 11), face->Measure("3.00MB", 11));
}

// A text's box is as high as its pixel size, so parts of a glyph that reach beyond that are not
// counted.
UpdateScreenRect Box(const UpdateScreenText& a_text) {
    return {a_text.x, a_text.y, a_text.width, a_text.pixels};
}

UpdateScreenRect Box(const PromptButtonArea& a_button) {
    return {a_button.x, a_button.y, a_button.width, a_button.height};
}

// Shared edges count as inside: a box as large as the outer one still fits.
bool Inside(const UpdateScreenRect& a_inner, const UpdateScreenRect& a_outer) {
    return a_inner.x >= a_outer.x && a_inner.x + a_inner.width <= a_outer.x + a_outer.width && a_inner.y >= a_outer.y &&
           a_inner.y + a_inner.height <= a_outer.y + a_outer.height;
}

// Touching edges do not count: a box at x 0 with width 10 and one at x 10 stay apart, since 10 <
// 10 is false. Lines of text may therefore follow each other without a gap.
bool Overlap(const UpdateScreenRect& a_one, const UpdateScreenRect& a_other) {
    return a_one.x < a_other.x + a_other.width && a_other.x < a_one.x + a_one.width &&
           a_one.y < a_other.y + a_other.height && a_other.y < a_one.y + a_one.height;
}

/// Every text inside `a_room`, and no two over each other.
void ExpectLaidOutApart(const std::vector<UpdateScreenText>& a_texts, const UpdateScreenRect& a_room,
                        const std::string& a_at) {
    for (std::size_t i = 0; i < a_texts.size(); ++i) {
        EXPECT_TRUE(Inside(Box(a_texts[i]), a_room)) << a_at << ": " << a_texts[i].text;
        // Starting at `i + 1` takes a pair once and keeps a text from being compared with itself.
        for (std::size_t j = i + 1; j < a_texts.size(); ++j)
            EXPECT_FALSE(Overlap(Box(a_texts[i]), Box(a_texts[j])))
                << a_at << ": " << a_texts[i].text << " over " << a_texts[j].text;
    }
}

TEST(UpdateScreen, EverythingLiesWholeOnTheScreenAtEveryShapeEitherWayUp) {
    auto face = GlyphFace::OpenBuiltIn();
    if (!face)
        GTEST_SKIP() << "this build found no font for the screen";
    // The longest texts the flow shows: a download near a gigabyte, and a failure with a long reason.
    UpdateScreenState download;
    download.status = "下载中...1023.99MB/1023.99MB, 速度：1023.99KB/s";
    // 10000 bytes short of 2^30, which comes to 1023.99 MB, so the amount has four digits before
    // the point.
    download.done = 1073731824;
    download.size = 1073731824;
    download.speed = 1048575.0f;
    download.version = "资源版本号: v0.1res1234567";
    // Keeps the download's texts, so the prompts are laid out over a full screen.
    UpdateScreenState failure = download;
    const std::string reason =
        "下载失败：\"Assets/HotUpdateResources/Dll/HotUpdateScripts.bytes\" does not match its listed length and hash";
    failure.prompts.push_back({1, "提示", "发现内容更新，总计需要下载 1023.99MB 内容", {"下载", "退出"}, {}});
    failure.prompts.push_back({2, "提示", reason, {"重试", "退出"}, {}});
    const std::pair<int, int> shapes[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2436, 1125}, {1280, 960},
                                          {640, 360},  {320, 180},  {768, 1024},  {720, 1280},  {1080, 2340}};
    for (const auto& [landscapeWidth, landscapeHeight] : shapes) {
        // `portrait` swaps the two numbers: 320 x 180 is also tried as 180 x 320, and 768 x 1024,
        // upright already, as 1024 x 768.
        for (const bool portrait : {false, true}) {
            const int width = portrait ? landscapeHeight : landscapeWidth;
            const int height = portrait ? landscapeWidth : landscapeHeight;
            const std::string at = std::to_string(width) + "x" + std::to_string(height);
            const UpdateScreenRect screen{0, 0, width, height};

            // The screen's own texts are checked with no prompt open; a prompt's texts are held to
            // its panel further down.
            ExpectLaidOutApart(LayOutUpdateScreen(download, width, height, face.get()).texts, screen, at);
            const UpdateScreenLayout asked = LayOutUpdateScreen(failure, width, height, face.get());
            ASSERT_EQ(asked.prompts.size(), 2u);
            for (const UpdatePromptLayout& prompt : asked.prompts) {
                EXPECT_TRUE(Inside(prompt.panel, screen)) << at;
                for (const PromptButtonArea& button : prompt.buttons)
                    EXPECT_TRUE(Inside(Box(button), prompt.panel)) << at << ": button " << button.button;
                ExpectLaidOutApart(prompt.texts, prompt.panel, at);
            }
            // The whole reason is there, line by line, between the title and the buttons' labels.
            const std::vector<UpdateScreenText>& texts = asked.prompts.back().texts;
            // The title is at index 0 and the two labels come last, so the loop takes what lies
            // between. Writing `i + 2 < size()` instead of `i < size() - 2` keeps the unsigned
            // size from wrapping round on a short list.
            std::string joined;
            for (std::size_t i = 1; i + 2 < texts.size(); ++i)
                joined += texts[i].text;
            std::string spaceless = reason;
            // A space at a line break may be dropped in wrapping, so both sides are compared
            // without spaces.
            std::erase(spaceless, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, spaceless) << at;
            EXPECT_FALSE(asked.prompts.back().cut) << at;
        }
    }
}

TEST(UpdateScreen, ATextLongerThanTheScreenIsCutAtItsLastLineWithAnEllipsis) {
    auto face = GlyphFace::OpenBuiltIn();
    if (!face)
        GTEST_SKIP() << "this build found no font for the screen";
    UpdateScreenState state;
    std::string text;
    // 400 times four characters make 1600, more than a 720 x 1280 screen has room for.
    for (int i = 0; i < 400; ++i)
        text += "更新失败";
    state.prompts.push_back({1, "提示", text, {"重试", "退出"}, {}});
    const UpdateScreenLayout layout = LayOutUpdateScreen(state, 720, 1280, face.get());
    ASSERT_EQ(layout.prompts.size(), 1u);
    const UpdatePromptLayout& prompt = layout.prompts.front();
    EXPECT_TRUE(prompt.cut);
    EXPECT_TRUE(Inside(prompt.panel, {0, 0, 720, 1280}));
    // A title, one line of the message and two labels make four. This also keeps `size() - 3`, the
    // last line of the message, within the list.
    ASSERT_GE(prompt.texts.size(), 4u);
    EXPECT_TRUE(prompt.texts[prompt.texts.size() - 3].text.ends_with("…"));
    for (const PromptButtonArea& button : prompt.buttons)
        EXPECT_TRUE(Inside(Box(button), prompt.panel));
}

}  // namespace
}  // namespace korvane
