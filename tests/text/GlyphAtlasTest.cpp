/*
 * Checks how a glyph atlas behaves when it fills up: it grows until it reaches its largest side,
 * then starts afresh and raises its generation. Listeners hear of both events. Glyph positions
 * taken earlier stay valid through growth but not through a fresh start, so the tests compare
 * generations before they trust them. The last test follows this through a text generator whose
 * text needs more room than its atlas has.
 */
#include "TextTestSupport.h"

#include <set>

namespace korvane::test {
namespace {

std::vector<char32_t> Ideographs(int a_count) {
    std::vector<char32_t> ideographs;
    // Steps of seven from U+4E00 give distinct characters and leave gaps, which the last test uses
    // to get new ones.
    for (int i = 0; i < a_count; ++i)
        ideographs.push_back(static_cast<char32_t>(0x4E00 + i * 7));
    return ideographs;
}

bool Overlap(const Glyph& a_a, const Glyph& a_b) {
    // Strict comparisons let rectangles share an edge: one at x 0 with width 10 does not overlap
    // one at x 10.
    return a_a.x < a_b.x + a_b.width && a_b.x < a_a.x + a_a.width && a_a.y < a_b.y + a_b.height &&
           a_b.y < a_a.y + a_a.height;
}

/// The glyph's pixels as the atlas holds them.
std::vector<std::uint8_t> Pixels(const GlyphAtlas& a_atlas, const Glyph& a_glyph) {
    std::vector<std::uint8_t> pixels;
    // Rows lie GetSide() apart, so with a side of 64 a glyph at (2, 1) starts at index 66. The
    // side is read at each call because it changes when the atlas grows.
    for (int row = 0; row < a_glyph.height; ++row)
        for (int column = 0; column < a_glyph.width; ++column)
            pixels.push_back(
                a_atlas.GetCoverage()[static_cast<size_t>((a_glyph.y + row) * a_atlas.GetSide() + a_glyph.x + column)]);
    return pixels;
}

TEST(GlyphAtlas, GrowsKeepingItsGlyphsThenStartsAfreshAndSaysSo) {
    // Starts with a side of 64 and may grow to 128, so there is room for a single doubling.
    GlyphAtlas atlas(SampleFont().GetFace(), 40, 64, 128);
    int calls = 0;
    const GlyphAtlas::Listener listener = [&](GlyphAtlas&) { ++calls; };
    atlas.AddTextureChangedListener(listener);

    const Glyph first = atlas.GetGlyph(U'永');
    ASSERT_GT(first.width, 0);
    const std::vector<std::uint8_t> firstPixels = Pixels(atlas, first);
    std::vector<Glyph> kept{first};
    for (char32_t ideograph : Ideographs(30)) {
        const int side = atlas.GetSide();
        const std::uint32_t generation = atlas.GetGeneration();
        const Glyph glyph = atlas.GetGlyph(ideograph);
        // After a fresh start the positions in `kept` mean nothing any more, so the loop ends
        // before comparing with them.
        if (atlas.GetGeneration() != generation)
            break;
        if (atlas.GetSide() != side) {
            EXPECT_EQ(atlas.GetSide(), 128);
            // The old position is used with the new side: growing keeps x and y and lays the rows
            // out again.
            EXPECT_EQ(Pixels(atlas, first), firstPixels) << "a glyph keeps its pixels when the atlas grows";
        }
        for (const Glyph& other : kept)
            EXPECT_FALSE(Overlap(glyph, other));
        kept.push_back(glyph);
    }
    EXPECT_EQ(atlas.GetSide(), 128);
    EXPECT_EQ(atlas.GetGeneration(), 1u) << "the atlas at its largest starts afresh";
    EXPECT_EQ(calls, 2) << "once for growing, once for starting afresh";
    // The version counts both changes, while the generation counts the fresh start alone.
    EXPECT_EQ(atlas.GetVersion(), 2u);
    EXPECT_LT(atlas.GetGlyphCount(), kept.size());

    // After starting afresh a glyph asked for again is rendered again.
    const Glyph again = atlas.GetGlyph(U'永');
    EXPECT_EQ(Pixels(atlas, again), firstPixels);
}

TEST(GlyphAtlas, AListenerMayRemoveItselfWhileCalled) {
    // The first side is also the largest, so a full atlas can only start afresh.
    GlyphAtlas atlas(SampleFont().GetFace(), 40, 64, 64);
    int calls = 0;
    // Declared before it is assigned, so that the lambda can capture it by reference and pass
    // itself to the removal.
    GlyphAtlas::Listener once;
    once = [&](GlyphAtlas& a_atlas) {
        ++calls;
        a_atlas.RemoveTextureChangedListener(once);
    };
    atlas.AddTextureChangedListener(once);
    for (char32_t ideograph : Ideographs(20))
        atlas.GetGlyph(ideograph);
    // At least two fresh starts with a single call show that the removal took effect.
    EXPECT_GE(atlas.GetGeneration(), 2u);
    EXPECT_EQ(calls, 1);
}

TEST(GlyphAtlas, ATextLargerThanTheAtlasDrawsWhatFitsAndNothingWrong) {
    Font& font = SampleFont();
    // The small sides are meant for the atlas made on the next line. The larger ones follow at
    // once, because the font is shared and would otherwise keep the small ones for later atlases.
    font.SetAtlasSides(64, 128);
    GlyphAtlas& atlas = font.GetAtlas(41);
    font.SetAtlasSides(512, 2048);
    std::u32string wide;
    for (char32_t ideograph : Ideographs(40))
        wide += ideograph;
    const std::string text = Utf8::FromUtf32(wide);
    TextGenerator generator;
    // The size must be 41 again, or the generator would use a different atlas.
    TextSettings settings = Settings(4000, 100, 41);
    generator.Populate(text, settings);
    EXPECT_EQ(generator.GetAtlas(), &atlas);
    EXPECT_TRUE(generator.IsUpToDate());
    // Every quad drawn shows its own glyph: the pixels under its texture coordinates are the glyph's.
    int drawn = 0;
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < generator.GetCharacterCount(); ++i) {
        // Characters that found no room have collapsed quads and show nothing.
        if (IsCollapsed(generator, i))
            continue;
        ++drawn;
        // Each character has four vertices, and the first holds the picture's top left corner.
        // Texture v runs upwards while atlas rows run downwards, hence 1 - v: with a side of 128,
        // v = 0.75 is row 32.
        const glm::vec2 uv = generator.GetVertices()[static_cast<size_t>(i) * 4].uv;
        const int x = static_cast<int>(std::lround(uv.x * atlas.GetSide()));
        const int y = static_cast<int>(std::lround((1 - uv.y) * atlas.GetSide()));
        EXPECT_TRUE(corners.emplace(x, y).second) << "two characters share one picture";
        const Glyph glyph = atlas.GetGlyph(wide[static_cast<size_t>(i)]);
        EXPECT_EQ(glyph.x, x);
        EXPECT_EQ(glyph.y, y);
    }
    EXPECT_GT(drawn, 0);
    // Fewer than all 40 proves that the atlas really was too small for the text.
    EXPECT_LT(drawn, 40);
    // Laid out again after the atlas changed, the text notices it is stale.
    atlas.GetGlyph(U'A');
    // One past each step of seven is a character that the text does not contain, so these need
    // room of their own and push the atlas into changing.
    for (char32_t ideograph : Ideographs(60))
        atlas.GetGlyph(ideograph + 1);
    EXPECT_FALSE(generator.IsUpToDate());
}

}  // namespace
}  // namespace korvane::test
