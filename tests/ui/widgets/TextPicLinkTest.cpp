/*
 * Checks a text widget that turns link tags into coloured, tappable text and picture tags into
 * images placed among the characters. The fixture serves the font from the sample's folder and
 * small generated pictures from a folder of its own, and registers one loader for both rendering
 * and the core assets. The tests set marked-up text, run a frame so that mesh, link boxes and
 * images are laid out, and then read pixels or tap at points taken from that layout. Links report
 * their data through a listener that stores it in the fixture. The texts must be gone before the
 * loader, which fixes the order of the teardown.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Image.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/TextPicLink.h"
#include "ui/widgets/WidgetTypes.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;

// The sample's resources for the font, and a folder of the test's own for pictures and templates.
class TwoFolders final : public IFileSource {
public:
    // The first folder wins when both hold a path. A path that neither holds goes to the second,
    // whose answer for a missing file is the one returned.
    TwoFolders(const fs::path& a_first, const fs::path& a_second) : m_first(a_first), m_second(a_second) {}
    bool Exists(const std::string& a_path) const override { return m_first.Exists(a_path) || m_second.Exists(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        return m_first.Exists(a_path) ? m_first.Read(a_path) : m_second.Read(a_path);
    }

private:
    FolderFileSource m_first;
    FolderFileSource m_second;
};

// One folder a process: the tests run side by side, and one writing the pictures while another reads them
// would hand it half a file.
fs::path OwnFolder() {
    const fs::path folder = fs::temp_directory_path() / ("korvane-link-text-" + std::to_string(getpid()));
    // Each test's fixture calls this again. Creating folders that already exist is no error, and
    // the pictures are written over with the same content.
    fs::create_directories(folder / "Pics");
    Image(8, 8, {255, 0, 0, 255}).SavePng((folder / "Pics/red.png").string());
    Image(8, 8, {0, 255, 0, 255}).SavePng((folder / "Pics/green.png").string());
    return folder;
}

// Pixels of one colour on the screen, and their bounds, from the bottom-left corner.
struct Ink {
    // As long as count is 0 the bounds keep these starting values, with right less than left.
    int count = 0, left = 1 << 20, bottom = 1 << 20, right = -1, top = -1;
};

// The hues overlap: a pure red pixel sums to 255, which is over 200, so Bright counts it as well
// as Red. A Bright count of 0 therefore rules out red and green pictures too.
enum class EHue { Red, Green, Bright };

Ink FindInk(const Image& a_image, EHue a_hue) {
    Ink ink;
    for (int y = 0; y < a_image.GetHeight(); ++y)
        for (int x = 0; x < a_image.GetWidth(); ++x) {
            const glm::ivec4 p = glm::ivec4(a_image.GetPixel(x, a_image.GetHeight() - 1 - y));
            const bool match = a_hue == EHue::Red     ? p.r > 150 && p.g < 80 && p.b < 80
                               : a_hue == EHue::Green ? p.g > 150 && p.r < 80 && p.b < 80
                                                      : p.r + p.g + p.b > 200;
            if (!match)
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, y);
            ink.top = std::max(ink.top, y);
        }
    return ink;
}

class LinkText : public UiTest {
protected:
    LinkText() : m_folder(OwnFolder()), m_loader(std::make_unique<TwoFolders>(kSample, m_folder)) {
        // The font and the pictures are looked up through registered loaders, and the template
        // test needs the widget's type registered by name, so all of this comes before a test
        // makes a text.
        RegisterRenderAssets(m_loader);
        CoreAssets::SetLoader(&m_loader);
        RegisterWidgetTypes();
    }
    ~LinkText() override {
        // The texts go before the loader that holds their font.
        Destroy(m_canvasObject);
        // The frame carries out the Destroy above while m_loader is still registered and alive.
        // The members go after this body, and the base's world after them.
        m_world.RunFrame();
        CoreAssets::SetLoader(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    // A text of size 20 in a rectangle in the middle of the 160 x 120 screen, pivot in its middle.
    TextPicLink* Line(const std::string& a_text, Vector2 a_size = {140, 60}) {
        auto* link = Node("Line", Root(), {0, 0}, a_size)->GetGameObject()->AddComponent<TextPicLink>();
        link->SetFontPath("Fonts/Default");
        link->SetFontSize(20);
        link->SetText(a_text);
        return link;
    }

    // The text's own space has its origin in the screen's middle.
    static Vector2 Screen(Vector2 a_local) { return {a_local.x + 80.0f, a_local.y + 60.0f}; }
    // Boxes are in the text's own units, which match pixels only at a canvas scale of 1; the test
    // that scales the canvas does not use these helpers.
    static Vector2 Centre(const Rect& a_box) { return Screen(a_box.GetCenter()); }
    // The middle of a character's quad, on the screen.
    static Vector2 CharacterCentre(TextPicLink& a_link, int a_index) {
        // Character i owns vertices 4i to 4i + 3, and 4i and 4i + 2 are opposite corners, so their
        // mean is the middle. The index counts the characters of the drawn text, tags included,
        // and the mesh has to be built by a frame first.
        const auto& vertices = a_link.GetMesh().GetVertices();
        const Vector3 a = vertices[static_cast<std::size_t>(a_index) * 4].position;
        const Vector3 c = vertices[static_cast<std::size_t>(a_index) * 4 + 2].position;
        return Screen({(a.x + c.x) / 2, (a.y + c.y) / 2});
    }

    void Listen(TextPicLink& a_link) {
        // Each call adds a listener, so calling this twice for one link would record every click
        // twice.
        a_link.GetOnHrefClick().AddListener([this](std::string a_data) { m_clicked.push_back(std::move(a_data)); });
    }

    // Members are initialised in the order they are declared: m_loader is built from kSample and
    // m_folder, so both must stand above it.
    const fs::path kSample = fs::path(KORVANE_SOURCE_DIR) / "sample/Assets";
    fs::path m_folder;
    AssetLoader m_loader;
    std::vector<std::string> m_clicked;
};

TEST_F(LinkText, ALinkIsDrawnInItsColourAndATapOnItReportsItsDataWhateverTheDataIsLong) {
    for (const std::string data : {"store", "a-much-longer-piece-of-data"}) {
        TextPicLink* link = Line("Buy <a color=#ff0000 data=" + data + ">here</a> now");
        EXPECT_EQ(link->GetDrawnText(), "Buy <color=#ff0000>here</color> now");
        ASSERT_EQ(link->GetHrefInfos().size(), 1u);
        const TextPicLink::HrefInfo& href = link->GetHrefInfos()[0];
        // "Buy " is 4 and the opening colour tag 15, which makes 19 characters of 4 vertices, or
        // 76. The last letter of "here" is character 22, whose vertices are 88 to 91.
        EXPECT_EQ(href.startIndex, 76) << "19 code points before the link's text";
        EXPECT_EQ(href.endIndex, 91) << "the last vertex of its four characters";
        EXPECT_EQ(href.name, data);

        const Image image = Frame();
        ASSERT_EQ(href.boxes.size(), 1u);
        // A copy, since the taps below run frames of their own.
        const Rect box = href.boxes[0];
        const Ink red = FindInk(image, EHue::Red);
        EXPECT_GT(red.count, 20) << "the link's text is red";
        EXPECT_GE(red.left + 1, Centre(box).x - box.width / 2);
        EXPECT_LE(red.right, Centre(box).x + box.width / 2 + 1) << "and only the link's text";

        Listen(*link);
        Tap(CharacterCentre(*link, 0));
        EXPECT_TRUE(m_clicked.empty()) << "a tap on Buy is no tap on the link";
        Tap(Centre(box));
        EXPECT_EQ(m_clicked, std::vector<std::string>{data});
        m_clicked.clear();
        // The next link takes the same place on the screen, so this one has to be gone before the
        // loop goes round.
        Destroy(link->GetGameObject());
        Frame();
    }
}

TEST_F(LinkText, ItAsksForTheSizeOfWhatItDrawsNotOfItsMarkup) {
    const std::string drawn = "Buy <color=#ff0000>here</color> now, then come back for more";
    TextPicLink* link = Line("Buy <a color=#ff0000 data=a-long-piece-of-data>here</a> now, then come back for more");
    Text* plain = Node("Plain", Root(), {0, 0}, {140, 60})->GetGameObject()->AddComponent<Text>();
    plain->SetFontPath("Fonts/Default");
    plain->SetFontSize(20);
    plain->SetText(drawn);
    // Without this, two widths of 0 would pass as equal below.
    EXPECT_GT(plain->GetPreferredWidth(), 0.0f);
    EXPECT_EQ(link->GetPreferredWidth(), plain->GetPreferredWidth());
    EXPECT_EQ(link->GetPreferredHeight(), plain->GetPreferredHeight());
}

TEST_F(LinkText, AListenerMayReplaceTheTextOrDestroyTheWidgetThatCallsIt) {
    TextPicLink* link = Line("<a color=#ff0000 data=bye>Leave</a>");
    Frame();
    // The point is worked out before the tap, because the listener replaces the text and destroys
    // the link it comes from.
    const Vector2 at = Centre(link->GetHrefInfos()[0].boxes.at(0));
    // The data arrives by value, so it stays valid after SetText has replaced the links it was
    // read from.
    link->GetOnHrefClick().AddListener([&](std::string a_data) {
        link->SetText("gone: " + a_data);
        Destroy(link->GetGameObject());
    });
    Tap(at);
    Frame();
    EXPECT_EQ(FindInk(Frame(), EHue::Bright).count, 0) << "the text went with its object";
}

TEST_F(LinkText, AWrappedLinkHasABoxOnEachLineAndTheTextBesideItIsNotTheLink) {
    // Centred, the link's shorter second line starts right of where its first line starts.
    TextPicLink* link = Line("<a color=#00ff00 data=far>Go over there and back</a> or stay", {140, 100});
    link->SetAlignment(ETextAnchor::UpperCenter);
    Listen(*link);
    const fs::path picture = fs::temp_directory_path() / "korvane-link-text-wrapped.png";
    Frame().SavePng(picture.string());
    std::cout << "picture: " << picture.string() << "\n";
    const TextPicLink::HrefInfo& href = link->GetHrefInfos()[0];
    const auto& characters = link->GetCachedTextGenerator().GetCharacters();
    // endIndex is the last vertex of the link, so dividing by 4 gives its last character: 91 / 4 =
    // 22, for instance.
    const int lastOfLink = href.endIndex / 4;
    // find gives a byte offset, which equals the character index because this text is plain ASCII.
    // Adding 1 steps over the space to the "o".
    const int besides = static_cast<int>(link->GetDrawnText().find(" or") + 1);
    ASSERT_EQ(characters[static_cast<std::size_t>(lastOfLink)].line, 1) << "the link wraps once";
    ASSERT_EQ(characters[static_cast<std::size_t>(besides)].line, 1) << "and \"or\" follows it on its line";
    ASSERT_EQ(href.boxes.size(), 2u);
    for (const Rect& box : href.boxes) {
        Tap(Centre(box));
        EXPECT_EQ(m_clicked, std::vector<std::string>{"far"});
        m_clicked.clear();
    }
    Tap(CharacterCentre(*link, besides));
    EXPECT_TRUE(m_clicked.empty()) << "\"or\" lies under the link's first line but is not the link";
}

TEST_F(LinkText, PicturesTakeTheirTagsSizeAndAreKeptForTheNextText) {
    // The two tags differ in how they state their size: one has plain numbers and a width that
    // must not matter, the other a percent sign and a fraction.
    TextPicLink* link = Line("<quad name=Pics/red x=32 y=24 width=7 />A<quad name=Pics/green x=50% y=12.5 width=1 />");
    const Image image = Frame();
    const fs::path picture = fs::temp_directory_path() / "korvane-link-text-pictures.png";
    image.SavePng(picture.string());
    std::cout << "picture: " << picture.string() << "\n";
    ASSERT_EQ(link->GetImages().size(), 2u);
    UiImage* red = link->GetImages()[0].img.Get();
    UiImage* green = link->GetImages()[1].img.Get();
    EXPECT_EQ(red->GetRectTransform()->GetSizeDelta(), (Vector2{32, 24})) << "x and y, whatever the width";
    EXPECT_EQ(green->GetRectTransform()->GetSizeDelta(), (Vector2{50, 12.5f})) << "a size with % is its number";
    const Ink drawn = FindInk(image, EHue::Red);
    // 32 x 24 is 768 pixels, give or take 60 for the edges.
    EXPECT_NEAR(drawn.count, 32 * 24, 60) << "the sprite fills the picture";
    EXPECT_NEAR(drawn.left, 10, 1) << "the picture stands where its placeholder starts the line";
    EXPECT_GT(FindInk(image, EHue::Green).count, 300);

    // Holding the shared pointer keeps the first asset alive, so a newly loaded one could not turn
    // up at the same address and pass for it.
    const std::shared_ptr<AssetObj> kept = link->GetImages()[0].asset;
    link->SetText("<quad name=Pics/red x=32 y=24 width=7 />A");
    const Image after = Frame();
    // The new text has one picture, but the list keeps its second entry as a spare for a later
    // text.
    ASSERT_EQ(link->GetImages().size(), 2u);
    EXPECT_EQ(link->GetImages()[0].asset, kept) << "the same path keeps its sprite";
    EXPECT_EQ(link->GetImages()[1].img.Get(), green);
    EXPECT_FALSE(green->GetEnabled()) << "disabled, not destroyed";
    EXPECT_EQ(FindInk(after, EHue::Green).count, 0);
    EXPECT_GT(FindInk(after, EHue::Red).count, 700);

    link->Clear();
    EXPECT_TRUE(link->GetImages().empty());
    EXPECT_NE(Handle<UiImage>(red).Get(), nullptr) << "the objects stay";
}

TEST_F(LinkText, APictureFollowsItsPlaceholderWhenTheRectangleChanges) {
    TextPicLink* link = Line("<quad name=Pics/red x=32 y=24 width=1 /> the rest");
    EXPECT_NEAR(FindInk(Frame(), EHue::Red).left, 10, 1);
    // Only the rectangle changes, not the text, so the picture has to follow the new layout by
    // itself. The left edge goes from 80 - 70 = 10 to 80 - 50 = 30.
    link->GetRectTransform()->SetSizeDelta({100, 60});
    EXPECT_NEAR(FindInk(Frame(), EHue::Red).left, 30, 1) << "the text's left edge moved in by 20";
}

TEST_F(LinkText, OnAScaledCanvasAPictureGrowsWithItsRoomAndTheTextAfterItMakesWay) {
    m_canvas->SetScaleFactor(2.0f);
    // At scale 2 the 70 x 50 rectangle covers 140 x 100 pixels, which still fits the screen.
    Line("<quad name=Pics/red x=16 y=12 width=1 />W", {70, 50});
    const Image image = Frame();
    const Ink red = FindInk(image, EHue::Red);
    // Both bounds are inclusive, hence the + 1.
    EXPECT_NEAR(red.right - red.left + 1, 32, 1) << "16 units are 32 pixels";
    EXPECT_NEAR(red.top - red.bottom + 1, 24, 1);
    // The letter's pixels are the bright ones that are not the picture's.
    int letterLeft = 1 << 20;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const glm::ivec4 p = At(image, x, y);
            // The picture is pure red, with no green or blue, so it cannot pass this test.
            if (p.g > 150 && p.b > 150)
                letterLeft = std::min(letterLeft, x);
        }
    EXPECT_GT(letterLeft, red.right) << "the W is drawn after the picture, not under it";
}

TEST_F(LinkText, APictureThatIsMissingOrOutsideTheResourcesLeavesAnEmptyPlace) {
    // The first three paths lead out of the resource folders, by climbing or by being absolute;
    // the last stays inside but names no file.
    for (const std::string path : {"../Pics/red", "/etc/passwd", "Pics/../../Pics/red", "Pics/none"}) {
        TextPicLink* link = Line("<quad name=" + path + " x=40 y=40 width=1 />");
        const Image image = Frame();
        ASSERT_EQ(link->GetImages().size(), 1u) << path;
        const TextPicLink::ImageInfo& picture = link->GetImages()[0];
        // Either no asset at all or an asset without an object counts as missing.
        EXPECT_EQ(picture.asset ? picture.asset->GetObj() : nullptr, nullptr) << path;
        EXPECT_EQ(picture.img.Get()->GetSprite(), nullptr) << path;
        EXPECT_EQ(FindInk(image, EHue::Bright).count, 0) << path << ": no plain rectangle in its place";
        EXPECT_EQ(FindInk(image, EHue::Red).count, 0) << path;
        Destroy(link->GetGameObject());
    }
}

TEST_F(LinkText, ALongLineFullOfUnclosedTagsIsDrawnAsItStands) {
    std::string text;
    // 3000 repeats of 43 characters and 100000 letters make 229000, without one closed tag. Work
    // that starts over to the end of the text at each opening tag would show here as a very slow
    // test.
    for (int i = 0; i < 3000; ++i)
        text += "<a color=#f00 data=x><quad name=Pics/red x=";
    text += std::string(100000, 'w');
    const std::string tail = "<a color=#0f0 data=end>end</a>";
    TextPicLink* link = Line(text);
    EXPECT_EQ(link->GetDrawnText(), text);
    EXPECT_TRUE(link->GetHrefInfos().empty());
    EXPECT_TRUE(link->GetImages().empty());

    // With a closing tag at the very end, the first opening tag takes everything up to it.
    link->SetText(text + tail);
    ASSERT_EQ(link->GetHrefInfos().size(), 1u);
    const std::string opening = "<a color=#f00 data=x>";
    // The link's text runs from behind the first opening tag to the closing one: 229000 - 21 + 26
    // = 229005 characters. The opening tags in between count as plain text.
    const std::size_t shown = text.size() - opening.size() + tail.find("</a>");
    EXPECT_EQ(link->GetHrefInfos()[0].startIndex, 12 * 4) << "after <color=#f00>";
    // (12 + 229005) * 4 - 1 = 916067, the last vertex before the closing tag.
    EXPECT_EQ(link->GetHrefInfos()[0].endIndex, static_cast<int>((12 + shown) * 4 - 1));
    EXPECT_EQ(link->GetHrefInfos()[0].name, "x");
    Frame();
}

TEST_F(LinkText, ATemplateAuthorsTheLinkTextWithTheTextsFields) {
    fs::create_directories(m_folder / "Template");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the load below.
    std::ofstream(m_folder / "Template/LinkLine.template") << R"({"root": {"name": "LinkLine", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [140, 60]}},
        {"type": "TextPicLink", "fields": {"font": "Fonts/Default", "fontSize": 20,
         "text": "Buy <a color=#ff0000 data=store>here</a> now"}}]}})";
    // The name is given without folder or extension; the template kind leads to the file written
    // above, in the fixture's second folder.
    const auto request = m_loader.Load("LinkLine", AssetLoader::kTemplateKind);
    ASSERT_EQ(request->GetError(), "");
    GameObject* line = request->GetAsset<TemplateAsset>()->Instantiate(Root());
    auto* link = line->GetComponent<TextPicLink>();
    ASSERT_NE(link, nullptr);
    // Text that comes in through a template field gets its tags rewritten just as text given to
    // SetText does.
    EXPECT_EQ(link->GetDrawnText(), "Buy <color=#ff0000>here</color> now");
    Listen(*link);
    Frame();
    Tap(Centre(link->GetHrefInfos()[0].boxes.at(0)));
    EXPECT_EQ(m_clicked, std::vector<std::string>{"store"});
}

}  // namespace
}  // namespace korvane::test
