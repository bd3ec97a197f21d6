/*
 * Checks where TextGenerator breaks lines, by laying text out in a narrow rectangle and turning
 * the resulting lines back into source text with LineTexts. The main test is a table of cases that
 * share one generator; the others cover wrapping switched off and a rectangle without width.
 */
#include "TextTestSupport.h"

namespace korvane::test {
namespace {

struct WrapCase {
    const char* name;
    std::string text;
    // The rectangle is as wide as this text on one line.
    std::string widthOf;
    // Joined together, the lines give the text again: spaces, line feeds and markup stay on the
    // line they end or stand in.
    std::vector<std::string> lines;
};

TEST(LineWrap, BreaksWhereChineseAndLatinTextAllow) {
    // For "你好，世界" in the width of two ideographs, the comma does not fit and may not begin a line,
    // so the break moves back before 好 and leaves 你 alone.
    const std::vector<WrapCase> cases{
        {"at a space", "hello world", "hello wor", {"hello ", "world"}},
        {"between ideographs", "你好世界", "你好世", {"你好世", "界"}},
        {"not before Chinese closing punctuation", "你好，世界", "你好", {"你", "好，", "世界"}},
        {"not before Latin closing punctuation", "你好!", "你好", {"你", "好!"}},
        {"not before closing punctuation after a space", "hello world !", "hello world", {"hello ", "world !"}},
        {"after a space before an opening one", "hello (world", "hello (wor", {"hello ", "(world"}},
        {"not after opening punctuation", "你好《世界》", "你好《", {"你好", "《世", "界》"}},
        {"before a Latin word after an ideograph", "打开Window吧", "打开Windo", {"打开", "Window吧"}},
        {"inside a word only when it is wider than the line", "abcdefgh", "abc", {"abc", "def", "gh"}},
        {"markup does not split a word",
         "<color=red>hel</color>lo world",
         "hello wor",
         {"<color=red>hel</color>lo ", "world"}},
        {"at a line feed", "a\nb", "a b c d", {"a\n", "b"}},
        {"a line feed at the end gives an empty line", "a\n", "a b c d", {"a\n", ""}},
        {"spaces hang past the edge", "ab   cd", "ab", {"ab   ", "cd"}},
        {"closing punctuation takes the ideograph before it along", "OK，好的。", "OK，好的", {"OK，好", "的。"}},
    };
    TextGenerator generator;
    for (const WrapCase& wrap : cases) {
        TextSettings settings = Settings(0, 1000);
        // Measured while size.x is still 0, so the preferred width must not depend on the
        // rectangle. The extra half pixel lets the sample text fit without making room for another
        // character.
        settings.size.x = generator.GetPreferredWidth(wrap.widthOf, settings) + 0.5f;
        generator.Populate(wrap.text, settings);
        EXPECT_EQ(LineTexts(generator, wrap.text), wrap.lines) << wrap.name;
    }
}

TEST(LineWrap, OverflowKeepsEachParagraphOnOneLine) {
    TextGenerator generator;
    TextSettings settings = Settings(10, 1000);
    // With wrapping off a line feed is the one thing here that ends a line, and the text runs past
    // the 10-pixel edge.
    settings.horizontalOverflow = EHorizontalWrapMode::Overflow;
    const std::string text = "a long line that would wrap\n第二行";
    generator.Populate(text, settings);
    EXPECT_EQ(LineTexts(generator, text), (std::vector<std::string>{"a long line that would wrap\n", "第二行"}));
    EXPECT_GT(generator.GetWidth(), 10.0f);
}

TEST(LineWrap, AZeroWideRectangleHoldsOneCharacterALine) {
    TextGenerator generator;
    const std::string text = "ab 中文";
    generator.Populate(text, Settings(0, 0));
    // A line takes at least one character even when nothing fits, or breaking would never advance.
    // The space hangs on the line of "b" and gets none of its own.
    EXPECT_EQ(LineTexts(generator, text), (std::vector<std::string>{"a", "b ", "中", "文"}));
}

}  // namespace
}  // namespace korvane::test
