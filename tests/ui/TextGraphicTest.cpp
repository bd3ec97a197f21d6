/*
 * Checks the text graphic by drawing it on the headless 160 x 120 screen and reading the pixels
 * back. The fixture registers a loader over the sample's assets, a helper puts one label into a
 * known rectangle, and a pixel scan turns a frame into bounds and counts to compare with that
 * rectangle. Where pixels cannot tell, the tests ask the text's generator, mesh and preferred
 * size. The test about a font whose loader has gone depends on the order of registering, drawing
 * and destroying.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineLog.h"
#include "engine/ui/Text.h"

namespace korvane::test {
namespace {

// The bounds of the pixels brighter than the background, from the bottom-left corner, and their count.
struct Ink {
    // The minimums start above and the maximums below any screen coordinate, so the first pixel
    // found sets all four. With no ink they keep these values and right is less than left, so the
    // bounds mean something only when count is above 0.
    int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1, count = 0, red = 0;
};

Ink FindInk(const Image& a_image) {
    Ink ink;
    for (int y = 0; y < a_image.GetHeight(); ++y)
        for (int x = 0; x < a_image.GetWidth(); ++x) {
            // Image rows run from the top: y = 0 reads row 119 of 120, which makes the bounds come
            // out from the bottom.
            const glm::ivec4 pixel = glm::ivec4(a_image.GetPixel(x, a_image.GetHeight() - 1 - y));
            if (pixel.r + pixel.g + pixel.b < 200)
                continue;
            ++ink.count;
            if (pixel.r > 150 && pixel.g < 80)
                ++ink.red;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, y);
            ink.top = std::max(ink.top, y);
        }
    return ink;
}

class TextGraphic : public UiTest {
protected:
    TextGraphic() : m_loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets")) {
        RegisterRenderAssets(m_loader);
    }
    // This body runs before m_loader is destroyed, so no registration is left pointing at it. The
    // world belongs to the base class and goes later still.
    ~TextGraphic() override { SetRenderAssetLoader(nullptr); }

    // A text of size 20 in a 140 x 60 rectangle in the middle of the 160 x 120 screen.
    Text* Label(const std::string& a_text, ETextAnchor a_alignment = ETextAnchor::UpperLeft) {
        Text* text = Node("Label", Root(), {0, 0}, {140, 60})->GetGameObject()->AddComponent<Text>();
        text->SetFontPath("Fonts/Default");
        text->SetFontSize(20);
        text->SetAlignment(a_alignment);
        text->SetText(a_text);
        return text;
    }

    AssetLoader m_loader;
};

TEST_F(TextGraphic, DrawsItsGlyphsInsideItsRectangleWhereItsAlignmentPutsThem) {
    Text* text = Label("Hi 你好");
    const Ink left = FindInk(Frame());
    ASSERT_GT(left.count, 40) << "the glyphs draw";
    // A 140 x 60 rectangle centred on 160 x 120 leaves (160 - 140) / 2 = 10 at the sides and (120
    // - 60) / 2 = 30 above and below.
    EXPECT_GE(left.left, 10);
    EXPECT_LE(left.right, 150);
    EXPECT_GE(left.bottom, 30);
    EXPECT_LE(left.top, 90);
    EXPECT_LT(left.left, 20) << "upper left starts at the rectangle's left edge";
    EXPECT_GT(left.top, 80) << "and at its top";
    EXPECT_EQ(m_graphics.GetDrawCalls(), 1);

    text->SetAlignment(ETextAnchor::LowerRight);
    const Ink right = FindInk(Frame());
    EXPECT_GT(right.right, 140);
    EXPECT_LT(right.bottom, 40);
    EXPECT_NEAR(right.count, left.count, left.count / 10) << "the same glyphs, moved";
}

TEST_F(TextGraphic, KeepsFourVerticesForEveryCharacterOfItsTextMarkupIncludedAndColoursByTags) {
    const std::string source = "A<color=#ff0000>红色</color>B";
    Text* text = Label(source);
    const Ink ink = FindInk(Frame());
    // 1 for A, 15 for the opening tag, 2 coloured characters, 8 for the closing tag and 1 for B
    // make 27. Code points count here, not bytes: the two Chinese characters take six bytes in
    // UTF-8.
    EXPECT_EQ(text->GetCachedTextGenerator().GetCharacterCount(), 27);
    EXPECT_EQ(text->GetMesh().GetCurrentVertCount(), 27 * 4);
    EXPECT_EQ(text->GetMesh().GetCurrentIndexCount(), 4 * 6) << "only the four visible characters have triangles";
    EXPECT_GT(ink.red, 20) << "the tagged characters are red";
    EXPECT_LT(ink.red, ink.count) << "the others are not";

    text->SetSupportRichText(false);
    EXPECT_EQ(FindInk(Frame()).red, 0) << "without rich text the tags are shown as they are";
}

TEST_F(TextGraphic, AsksForTheSizeOfItsTextAndWrapsAtItsWidth) {
    Text* text = Label("word");
    const float one = text->GetPreferredWidth();
    text->SetText("word word");
    // The space between the words makes it more than double.
    EXPECT_GT(text->GetPreferredWidth(), one * 2);
    const float line = text->GetPreferredHeight();
    EXPECT_GT(line, 15.0f);
    text->SetText("word word word word word word word word");
    EXPECT_GT(text->GetPreferredHeight(), line * 2.5f) << "wrapped at 140 units, it takes several lines";
    text->SetVerticalOverflow(EVerticalWrapMode::Overflow);
    Frame();
    EXPECT_GE(text->GetCachedTextGenerator().GetLines().size(), 3u) << "every line drawn, none cut off";
}

TEST_F(TextGraphic, GrowsItsGlyphsWithTheCanvasScaleSoTheyStaySharp) {
    Label("Hi");
    const Ink small = FindInk(Frame());
    m_canvas->SetScaleFactor(1.5f);
    const Ink large = FindInk(Frame());
    // The scale is 1.5; asking for 1.3 leaves room for rounding to whole pixels.
    EXPECT_GT(large.top - large.bottom, (small.top - small.bottom) * 1.3);
}

TEST_F(TextGraphic, AMissingFontIsAnErrorNamingItAndTheTextDrawsNothing) {
    std::vector<std::string> errors;
    EngineLog::SetErrorSink([&](std::string_view a_text) { errors.emplace_back(a_text); });
    Text* text = Label("");
    text->SetFontPath("Fonts/Missing");
    text->SetText("Hi");
    const Ink ink = FindInk(Frame());
    // The sink refers to the local vector, so it is taken off before the assertion below can leave
    // the test early.
    EngineLog::SetErrorSink(nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Fonts/Missing"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("/Label: Text.font: "), std::string::npos) << "who asked: " << errors.back();
    EXPECT_EQ(ink.count, 0);
    EXPECT_EQ(text->GetPreferredWidth(), 0.0f);
}

TEST_F(TextGraphic, ATextOutlivingTheLoaderOfItsFontDrawsNothingAndGoesQuietly) {
    Text* text = nullptr;
    {
        // This loader takes over the registration, serves the label's font and goes at the end of
        // the block while the text lives on.
        AssetLoader loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets"));
        RegisterRenderAssets(loader);
        text = Label("Hi");
        ASSERT_GT(FindInk(Frame()).count, 0);
    }
    RegisterRenderAssets(m_loader);
    // m_loader covers the same folder, yet the text does not fetch its font again by itself, not
    // even when its string changes.
    EXPECT_EQ(text->GetFont(), nullptr);
    text->SetText("Bye");
    EXPECT_EQ(FindInk(Frame()).count, 0);
    m_world.DestroyImmediate(text->GetGameObject());
}

TEST_F(TextGraphic, APictureOfMixedText) {
    Text* text = Label("Korvane <color=#40c0ff>蓝色</color> 你好，世界！ wraps here", ETextAnchor::MiddleCenter);
    text->SetFontSize(18);
    const std::string path = (std::filesystem::temp_directory_path() / "korvane-ui-text.png").string();
    Frame().SavePng(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace korvane::test
