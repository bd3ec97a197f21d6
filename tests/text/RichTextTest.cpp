/*
 * Checks rich text: colour tags, picture placeholders and the vertex numbering that links depend
 * on. Markup characters keep their index and their four vertices, collapsed to a point, so a
 * character's position in the source text times four finds its vertices. The tests count
 * characters by hand in the source strings and look at colours, positions and collapsed quads at
 * those indices. Changing a test string therefore means counting its indices again.
 */
#include "TextTestSupport.h"

#include "engine/text/HtmlColor.h"

#include <cmath>

namespace korvane::test {
namespace {

using Rgba = glm::u8vec4;

Rgba ColorOf(const TextGenerator& a_generator, int a_char) {
    // The first of the character's four vertices stands for its colour.
    return a_generator.GetVertices()[static_cast<size_t>(a_char) * 4].color;
}

TEST(RichText, TagsColourTheirTextAndKeepFourVerticesForEveryCharacter) {
    TextGenerator generator;
    TextSettings settings = Settings(1000, 100);
    settings.color = {1, 1, 1, 0.5f};
    // a, <color=red> (11), b, <color=#00ff0080> (17), c, </color> (8), d, </color> (8), e
    const std::string text = "a<color=red>b<color=#00ff0080>c</color>d</color>e";
    generator.Populate(text, settings);
    ASSERT_EQ(generator.GetCharacterCount(), 49);
    EXPECT_EQ(generator.GetVertices().size(), 49u * 4);
    // Each index adds up what precedes it: b is 1 + 11 = 12, c is 13 + 17 = 30, d is 31 + 8 = 39
    // and e is 40 + 8 = 48.
    const int b = 12, c = 30, d = 39, e = 48;
    EXPECT_EQ(ColorOf(generator, 0), Rgba(255, 255, 255, 128));
    EXPECT_EQ(ColorOf(generator, b), Rgba(255, 0, 0, 128)) << "a tag's alpha multiplies the text's";
    // The two alphas multiply: 0x80 is 128 of 255, about 0.5, and half of that is 64.
    EXPECT_EQ(ColorOf(generator, c), Rgba(0, 255, 0, 64));
    EXPECT_EQ(ColorOf(generator, d), Rgba(255, 0, 0, 128)) << "colours nest";
    EXPECT_EQ(ColorOf(generator, e), Rgba(255, 255, 255, 128));
    for (int tag = 1; tag < b; ++tag)
        EXPECT_TRUE(IsCollapsed(generator, tag)) << tag;
    for (int letter : {0, b, c, d, e})
        EXPECT_FALSE(IsCollapsed(generator, letter)) << letter;
    // The markup takes no room: "abcde" is as wide tagged as plain.
    EXPECT_FLOAT_EQ(generator.GetWidth(), generator.GetPreferredWidth("abcde", settings));
}

TEST(RichText, WhatIsNoMarkupIsText) {
    TextGenerator generator;
    TextSettings settings = Settings(1000, 100);
    TextSettings plain = settings;
    // With rich text off the string is measured letter by letter, so an equal width shows that
    // rich text removed nothing from it.
    plain.richText = false;
    // In turn: a closing tag with nothing open, an unknown colour name, a tag that is not
    // supported, a colour of five digits, and bare angle brackets.
    for (const std::string text : {"</color>x", "<color=nocolour>x", "<b>x</b>", "<color=#12345>x", "a < b > c"}) {
        generator.Populate(text, settings);
        EXPECT_FALSE(IsCollapsed(generator, 0)) << text;
        EXPECT_FLOAT_EQ(generator.GetWidth(), generator.GetPreferredWidth(text, plain)) << text;
    }
    settings.richText = false;
    generator.Populate("<color=red>x</color>", settings);
    // The tag is 11 characters long, so index 11 is the x. It keeps the text's white, not the
    // tag's red.
    EXPECT_EQ(ColorOf(generator, 11), Rgba(255)) << "rich text off draws tags as text";
    EXPECT_FALSE(IsCollapsed(generator, 0));
}

TEST(RichText, ColoursParseAsTextsWriteThem) {
    EXPECT_EQ(HtmlColor::Parse("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(HtmlColor::Parse("#ffffff00"), Color(1, 1, 1, 0));
    // In the short form each digit is doubled: f80 becomes ff8800.
    EXPECT_EQ(HtmlColor::Parse("#f80"), HtmlColor::Parse("#ff8800"));
    EXPECT_EQ(HtmlColor::Parse("Yellow"), Color(1, 1, 0, 1));
    EXPECT_EQ(HtmlColor::Parse("lightblue"), Color(0xad / 255.0f, 0xd8 / 255.0f, 0xe6 / 255.0f, 1));
    // These fail by length (none, two and seven digits), by a digit that is not hexadecimal, and
    // by names that merely begin with a known one. A trailing space is not trimmed.
    for (const char* wrong : {"", "#", "#12", "#1234567", "#gg0000", "reddish", "red "})
        EXPECT_FALSE(HtmlColor::Parse(wrong)) << wrong;
}

// What the link widget writes for "Buy <a color=#ff0000 data=store>here</a> now": its link has
// start vertex 76 and end vertex 91, and those vertices must be the four letters of "here".
TEST(RichText, LinkVerticesAreFoundByCharacterIndex) {
    TextGenerator generator;
    const std::string text = "Buy <color=#ff0000>here</color> now";
    generator.Populate(text, Settings(1000, 100));
    const auto& vertices = generator.GetVertices();
    const auto& characters = generator.GetCharacters();
    for (int letter = 0; letter < 4; ++letter) {
        // "Buy " is 4 characters and the opening tag 15, so "here" starts at 19. Its vertices run
        // from 19 * 4 = 76 to 22 * 4 + 3 = 91.
        const int index = 19 + letter;
        EXPECT_EQ(vertices[static_cast<size_t>(index) * 4].color, Rgba(255, 0, 0, 255));
        EXPECT_FALSE(IsCollapsed(generator, index));
        // The quad starts at the pen plus the glyph's bearing, so never left of the pen.
        EXPECT_GE(vertices[static_cast<size_t>(index) * 4].position.x,
                  characters[static_cast<size_t>(index)].cursorPos.x);
    }
    EXPECT_LT(vertices[76].position.x, vertices[91].position.x);
    // Vertex 95 is the last one of character 23, the "<" of the closing tag: the colour has
    // already changed back there.
    EXPECT_EQ(vertices[95].color, Rgba(255)) << "after the link the text's colour again";
}

// The link widget finds a link's boxes from its vertices: a vertex left of the box it is in starts
// a new box, one a line.
TEST(RichText, AWrappedLinksVerticesGiveOneBoxALine) {
    TextGenerator generator;
    const std::string text = "Buy <color=#ff0000>here and there</color> now";
    TextSettings settings = Settings(0, 100);
    // Wide enough for "Buy here and", so "there" wraps and the link covers two lines.
    settings.size.x = generator.GetPreferredWidth("Buy here and", settings) + 0.5f;
    generator.Populate(text, settings);
    ASSERT_EQ(generator.GetLines().size(), 2u);
    const auto& vertices = generator.GetVertices();
    const int start = 19 * 4;
    // The link's text is 14 characters long, which puts its last vertex at 33 * 4 - 1 = 131.
    const int end = (19 + 14) * 4 - 1;
    std::vector<std::pair<glm::vec2, glm::vec2>> boxes{{vertices[start].position, vertices[start].position}};
    for (int v = start; v < end; ++v) {
        const glm::vec2 point = vertices[static_cast<size_t>(v)].position;
        // Along a line the quads move right, so a point left of the box's left edge means the text
        // went back to the start of a new line. This works here because the link starts after "Buy
        // " and its second line starts further left.
        if (point.x < boxes.back().first.x) {
            boxes.push_back({point, point});
            continue;
        }
        boxes.back().first = glm::min(boxes.back().first, point);
        boxes.back().second = glm::max(boxes.back().second, point);
    }
    ASSERT_EQ(boxes.size(), 2u);
    const TextLineInfo& first = generator.GetLines()[0];
    const TextLineInfo& second = generator.GetLines()[1];
    // y points up, so a line's lower edge is its top minus its height.
    EXPECT_GE(boxes[0].first.y, first.topY - first.height);
    EXPECT_LE(boxes[0].second.y, first.topY);
    EXPECT_GE(boxes[1].first.y, second.topY - second.height);
    EXPECT_LE(boxes[1].second.y, second.topY);
    EXPECT_LT(boxes[1].first.x, boxes[0].first.x);
}

TEST(RichText, APicturePlaceholderKeepsRoomOnTheBaseline) {
    TextGenerator generator;
    const std::string text = "a<quad name=UI/Emoji/smile x=32 y=24 width=1 />b";
    TextSettings settings = Settings(1000, 100);
    generator.Populate(text, settings);
    ASSERT_EQ(generator.GetQuads().size(), 1u);
    const TextQuad& quad = generator.GetQuads()[0];
    // The picture belongs to the "<" of its tag. The tag's other characters collapse like any
    // markup.
    EXPECT_EQ(quad.charIndex, 1);
    EXPECT_EQ(quad.name, "UI/Emoji/smile");
    EXPECT_EQ(quad.width, 32);
    EXPECT_EQ(quad.height, 24);
    // The link widget reads the placeholder's lower-left corner at its index × 4 + 3 and moves all
    // four corners onto the top-left one at index × 4.
    const auto& vertices = generator.GetVertices();
    const auto& characters = generator.GetCharacters();
    const float baseline = generator.GetLines()[0].baselineY;
    EXPECT_EQ(vertices[1 * 4 + 3].position, glm::vec3(characters[1].cursorPos.x, baseline, 0));
    EXPECT_EQ(vertices[1 * 4 + 0].position, glm::vec3(characters[1].cursorPos.x, baseline + 24, 0));
    EXPECT_EQ(vertices[1 * 4 + 2].position.x - vertices[1 * 4 + 3].position.x, 32);
    const int b = static_cast<int>(Utf8::Length(text)) - 1;
    // The pen moves on by the picture's x value, 32; the width=1 in the tag does not change that.
    EXPECT_EQ(characters[static_cast<size_t>(b)].cursorPos.x, characters[1].cursorPos.x + 32);
    for (int tag = 2; tag < b; ++tag)
        EXPECT_TRUE(IsCollapsed(generator, tag)) << tag;
}

TEST(RichText, ATallPictureMakesRoomAboveItsLine) {
    TextGenerator generator;
    TextSettings settings = Settings(1000, 1000);
    const float plain = generator.GetPreferredHeight("a\nb", settings);
    const float tall = generator.GetPreferredHeight("a\n<quad name=x x=10 y=100 />b", settings);
    const int ascender = settings.font->GetAtlas(20).GetMetrics().ascender;
    // The picture stands on the baseline, so only the part above the font's ascender adds height:
    // with an ascender of 19 it would be 100 - 19 = 81.
    EXPECT_FLOAT_EQ(tall - plain, 100.0f - static_cast<float>(ascender));
}

TEST(RichText, ThousandsOfUnclosedTagsAndAHugeTextAreHarmless) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "<color=#ff00ff>字";
    for (int i = 0; i < 20000; ++i)
        text += "<<<<<<<<<<";
    text += std::string(100000, 'x');
    TextGenerator generator;
    TextSettings settings = Settings(300, 200);
    generator.Populate(text, settings);
    // Counted in characters, not bytes: 5000 * 16 + 200000 + 100000 = 380000, although each
    // ideograph takes three bytes.
    const size_t count = Utf8::Length(text);
    ASSERT_EQ(generator.GetVertices().size(), count * 4);
    // The first tag is 15 characters long, so 15 is the first ideograph. Its tag colours it
    // although it is never closed.
    EXPECT_EQ(ColorOf(generator, 15), Rgba(255, 0, 255, 255));
    for (const TextVertex& vertex : generator.GetVertices())
        ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    // The preferred height goes past the rectangle's 200 pixels, which do not limit it.
    EXPECT_GT(generator.GetPreferredHeight(text, settings), 200.0f);
}

}  // namespace
}  // namespace korvane::test
