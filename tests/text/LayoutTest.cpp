/*
 * Checks the layout that TextGenerator gives plain text: sizes, anchoring, truncation, broken
 * input and font styles. Expected widths and heights come from FontNumbers, which reads the font
 * through FreeType and applies the same rounding per character, so a test compares two separate
 * calculations. The tests use Settings and SampleFont from the support header and change single
 * settings before Populate or a GetPreferred call. Populate stores lines, characters and vertices
 * in the generator, and the tests read them back by character index, four vertices to a character.
 */
#include "TextTestSupport.h"

#include "engine/text/FontLocator.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <fstream>

namespace korvane::test {
namespace {

constexpr int kSize = 20;

/// The font's own numbers, read with FreeType apart from the code under test: design units
/// scaled to 20 pixels.
class FontNumbers {
public:
    FontNumbers() {
        const auto file = FontLocator::FindSystemFont("wqy-microhei.ttc");
        // The order matters: the path is tested before it is dereferenced, and the library must
        // exist before a face can be opened in it. FreeType calls return zero on success, so a
        // nonzero result ends the chain and throws.
        if (!file || FT_Init_FreeType(&m_library) || FT_New_Face(m_library, file->c_str(), 0, &m_face))
            throw std::runtime_error("the sample's font file cannot be opened");
    }
    ~FontNumbers() {
        // The face goes first, because closing the library also destroys the faces that still
        // belong to it.
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    // The cast comes before the division, so fractions survive: 1024 units of a 2048-unit em give
    // 10 pixels at size 20.
    float Scale(long a_units) const { return static_cast<float>(a_units) * kSize / m_face->units_per_EM; }
    int Advance(char32_t a_char) const {
        FT_Fixed units = 0;
        // FT_LOAD_NO_SCALE makes FreeType return design units, which need no pixel size set on the
        // face. A character the font lacks has glyph index 0 and so gets the advance of the
        // missing-glyph picture.
        FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, a_char), FT_LOAD_NO_SCALE, &units);
        return static_cast<int>(std::lround(Scale(units)));
    }
    int Width(std::u32string_view a_text) const {
        int width = 0;
        // Advances are rounded before they are added, so two characters of 10.4 pixels make 20,
        // not 21. Rounding the sum instead would drift away from a pen that moves in whole pixels.
        for (char32_t c : a_text)
            width += Advance(c);
        return width;
    }
    int Ascender() const { return static_cast<int>(std::ceil(Scale(m_face->ascender))); }
    // FreeType's descender is negative below the baseline. Negating before rounding up makes it a
    // positive depth: -4.2 pixels become 5.
    int Descender() const { return static_cast<int>(std::ceil(Scale(-m_face->descender))); }
    int LineHeight() const { return static_cast<int>(std::lround(Scale(m_face->height))); }
    bool HasKerning() const { return FT_HAS_KERNING(m_face); }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

const FontNumbers& Numbers() {
    // Opened on first use, inside a test, so a missing font is reported as that test's exception
    // and not as a crash before main.
    static FontNumbers numbers;
    return numbers;
}

TEST(TextLayout, MetricsAndPreferredSizesAreTheFontsOwn) {
    ASSERT_FALSE(Numbers().HasKerning()) << "the expected widths below leave kerning out";
    const FontMetrics& metrics = SampleFont().GetAtlas(kSize).GetMetrics();
    EXPECT_EQ(metrics.ascender, Numbers().Ascender());
    EXPECT_EQ(metrics.descender, Numbers().Descender());
    // A line is never lower than its ascender and descender together, even where the font's own
    // line height is smaller.
    EXPECT_EQ(metrics.lineHeight, std::max(Numbers().LineHeight(), metrics.ascender + metrics.descender));

    TextGenerator generator;
    TextSettings settings = Settings(1000, 1000, kSize);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("Hello, 世界", settings), Numbers().Width(U"Hello, 世界"));
    // The preferred width of several lines is that of the widest one, here the second.
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("ab\nabcd\nabc", settings), Numbers().Width(U"abcd"));
    const float oneLine = static_cast<float>(metrics.ascender + metrics.descender);
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("x", settings), oneLine);
    // Three lines have two steps between baselines, so the line height counts twice. If one line
    // and the line height were both 24, the result would be 24 + 48 = 72.
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("x\ny\nz", settings), oneLine + 2 * metrics.lineHeight);
    settings.lineSpacing = 1.5f;
    // Line spacing stretches the steps and leaves the first line alone: with the same numbers, 24
    // + 2 * 36 = 96.
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("x\ny\nz", settings), oneLine + 2 * 1.5f * metrics.lineHeight);
    EXPECT_EQ(generator.GetPreferredHeight("", settings), 0.0f);
    // Wrapped at the rectangle's width: a chat line's height.
    settings.lineSpacing = 1;
    // Exactly three ideographs wide, so seven wrap as 3, 3 and 1. A line that fills the width to
    // the pixel must still count as fitting.
    settings.size.x = static_cast<float>(Numbers().Width(U"一二三"));
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("一二三四五六七", settings), oneLine + 2 * metrics.lineHeight);
}

TEST(TextLayout, NineAnchorsPlaceTheTextInItsRectangle) {
    // A 200 x 100 rectangle about its centre; the text is one line.
    const std::string text = "abc";
    const float width = static_cast<float>(Numbers().Width(U"abc"));
    const FontMetrics& metrics = SampleFont().GetAtlas(kSize).GetMetrics();
    const float height = static_cast<float>(metrics.ascender + metrics.descender);
    // Centred text is rounded to a whole pixel, and std::round goes away from zero: a width of 33
    // starts at -17, a height of 25 has its top at 13.
    const float lefts[3] = {-100, std::round(-width / 2), 100 - width};
    const float tops[3] = {50, std::round(height / 2), -50 + height};
    TextGenerator generator;
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextSettings settings = Settings(200, 100, kSize);
        settings.pivot = {0.5f, 0.5f};
        // The anchor's number holds row and column: 5 is row 5 / 3 = 1 and column 5 % 3 = 2, the
        // middle of the right edge.
        settings.alignment = static_cast<ETextAnchor>(anchor);
        generator.Populate(text, settings);
        ASSERT_EQ(generator.GetLines().size(), 1u);
        EXPECT_FLOAT_EQ(generator.GetCharacters()[0].cursorPos.x, lefts[anchor % 3]) << anchor;
        EXPECT_FLOAT_EQ(generator.GetLines()[0].topY, tops[anchor / 3]) << anchor;
        EXPECT_FLOAT_EQ(generator.GetLines()[0].baselineY, tops[anchor / 3] - metrics.ascender) << anchor;
    }
}

TEST(TextLayout, TruncateDropsTheLinesThatDoNotFit) {
    const FontMetrics& metrics = SampleFont().GetAtlas(kSize).GetMetrics();
    TextSettings settings = Settings(1000, 0, kSize);
    settings.verticalOverflow = EVerticalWrapMode::Truncate;
    // Exactly two lines high, the largest height that still drops the third line.
    settings.size.y = static_cast<float>(metrics.ascender + metrics.descender + metrics.lineHeight);
    TextGenerator generator;
    const std::string text = "one\ntwo\nthree";
    generator.Populate(text, settings);
    ASSERT_EQ(generator.GetLines().size(), 2u);
    EXPECT_FLOAT_EQ(generator.GetHeight(), settings.size.y);
    // "one" and "two" with their line feeds are characters 0 to 7, so 8 to 12 are "three". Dropped
    // characters belong to line -1.
    for (int cut = 8; cut < 13; ++cut) {
        EXPECT_EQ(generator.GetCharacters()[static_cast<size_t>(cut)].line, -1);
        EXPECT_TRUE(IsCollapsed(generator, cut));
    }
    // One pixel less and the second line no longer fits whole, so it goes too.
    settings.size.y -= 1;
    generator.Populate(text, settings);
    EXPECT_EQ(generator.GetLines().size(), 1u);
    settings.size.y = 0;
    generator.Populate(text, settings);
    EXPECT_TRUE(generator.GetLines().empty());
    EXPECT_EQ(generator.GetVertices().size(), 13u * 4) << "the characters keep their vertices";
}

TEST(TextLayout, AnEmptyOrNegativeRectangleGivesNoNaN) {
    TextGenerator generator;
    for (const Vector2 size : {Vector2{0, 0}, Vector2{-5, -5}, Vector2{NAN, INFINITY}}) {
        // Anchors 0, 4 and 8 lie on the diagonal, so three runs cover each row and each column
        // once.
        for (int anchor : {0, 4, 8}) {
            TextSettings settings = Settings(size.x, size.y, kSize);
            settings.alignment = static_cast<ETextAnchor>(anchor);
            settings.verticalOverflow = EVerticalWrapMode::Overflow;
            settings.lineSpacing = NAN;
            generator.Populate("中文 text<quad name=a/>", settings);
            for (const TextVertex& vertex : generator.GetVertices())
                ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                            std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y));
            EXPECT_TRUE(std::isfinite(generator.GetWidth()) && std::isfinite(generator.GetHeight()));
        }
    }
}

TEST(TextLayout, BrokenUtf8DrawsAReplacementForEachBrokenByte) {
    TextGenerator generator;
    // The literal is split because a hex escape takes as many hex digits as follow, and the "b"
    // would become part of \xfe. The last two bytes begin a three-byte sequence that never ends;
    // they count as two characters, which makes six.
    const std::string text =
        "a\xff\xfe"
        "b\xe4\xb8";
    generator.Populate(text, Settings(1000, 100, kSize));
    ASSERT_EQ(generator.GetCharacterCount(), 6);
    TextGenerator replacement;
    replacement.Populate("\xef\xbf\xbd", Settings(1000, 100, kSize));
    for (int broken : {1, 2, 4, 5}) {
        EXPECT_FALSE(IsCollapsed(generator, broken)) << broken;
        EXPECT_EQ(generator.GetCharacters()[static_cast<size_t>(broken)].charWidth,
                  replacement.GetCharacters()[0].charWidth);
    }
}

TEST(TextLayout, BoldIsWiderAndItalicLeansWithoutMovingThePen) {
    TextGenerator generator;
    TextSettings settings = Settings(1000, 100, kSize);
    const float normal = generator.GetPreferredWidth("Korvane", settings);
    settings.fontStyle = EFontStyle::Bold;
    EXPECT_GT(generator.GetPreferredWidth("Korvane", settings), normal);
    settings.fontStyle = EFontStyle::Italic;
    generator.Populate("l", settings);
    // The pointer stays usable because this generator is not populated again; the upright letter
    // gets a generator of its own.
    const TextVertex* italic = generator.GetVertices().data();
    settings.fontStyle = EFontStyle::Normal;
    TextGenerator upright;
    upright.Populate("l", settings);
    // The slant widens the picture of a straight stroke.
    EXPECT_GT(italic[1].position.x - italic[0].position.x,
              upright.GetVertices()[1].position.x - upright.GetVertices()[0].position.x);
    EXPECT_EQ(generator.GetCharacters()[0].charWidth, upright.GetCharacters()[0].charWidth);
}

TEST(TextLayout, NoFontLaysOutNothing) {
    TextGenerator generator;
    TextSettings settings;
    generator.Populate("text", settings);
    EXPECT_TRUE(generator.GetVertices().empty());
    EXPECT_EQ(generator.GetPreferredWidth("text", settings), 0.0f);
    // Without a font the generator still reports itself up to date, although it has produced no
    // vertices.
    EXPECT_TRUE(generator.IsUpToDate());
}

}  // namespace
}  // namespace korvane::test
