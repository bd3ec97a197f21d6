/*
 * Draws quads with different materials and compares pixels, to pin how properties, keywords,
 * textures and light reach the picture. A value comes from the draw's property block if it sets
 * one, then from the material, then from the shader's default. Items refer to their material and
 * block, so a test can build an item once, change a value and draw again. Time, ambient light, the
 * directional light and lightmaps belong to the renderer and stay in force for later draws in the
 * same test.
 */
#include "RenderFixture.h"

#include <glm/gtc/constants.hpp>

namespace korvane::test {
namespace {

using MaterialEffect = RenderTest;

// Counts pixels whose red is above half. Red alone is enough to tell a red surface from a black
// background, and each comparison adds 0 or 1.
int CountColored(const Image& a_image) {
    int count = 0;
    for (int y = 0; y < a_image.GetHeight(); ++y)
        for (int x = 0; x < a_image.GetWidth(); ++x)
            count += a_image.GetPixel(x, y).r > 128;
    return count;
}

TEST_F(MaterialEffect, PropertyBlockChangesOneDrawAndLeavesTheSharedMaterial) {
    const auto shared = Colored("Unlit", {1, 0, 0, 1});
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 1});
    DrawItem left = Quad(*shared, {-0.5f, 0, 1}, 0.8f);
    // Has to be set before left is copied into items, because the array holds its own copy. The
    // copy still points to this block, which must live until Draw returns.
    left.block = &block;
    const DrawItem items[] = {left, Quad(*shared, {0.5f, 0, 1}, 0.8f)};
    const Image image = Draw(items);
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.5f, 0), {255, 0, 0, 255}));
    // The block overrides the colour for one draw without writing it into the material.
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
}

// An opaque surface fades by leaving out pixels, not by blending. Blending at 0.5 would give every
// pixel a red of about 128, which CountColored does not count, so the lower bound would fail.
TEST_F(MaterialEffect, TransparencyFadesOpaqueSurfacesByItsShareOfPixels) {
    const auto red = Colored("Standard", {1, 0, 0, 1});
    const DrawItem item = Quad(*red, {0, 0, 1});
    const int all = kSize * kSize;
    struct Case {
        float transparency;
        int atLeast;
        int atMost;
    };
    // Full and zero transparency are exact, while the middle case allows 40 to 60 percent because
    // the pattern need not hit exactly half. Multiplying before dividing matters: 4 / 10 alone is
    // 0 in integers.
    for (const Case& c : {Case{1.0f, all, all}, Case{0.5f, all * 4 / 10, all * 6 / 10}, Case{0.0f, 0, 0}}) {
        red->SetFloat("_Transparency", c.transparency);
        const int shown = CountColored(Draw({&item, 1}));
        EXPECT_GE(shown, c.atLeast) << "_Transparency " << c.transparency;
        EXPECT_LE(shown, c.atMost) << "_Transparency " << c.transparency;
    }
}

// On a blended surface the same property multiplies alpha: 1 * 0.5 leaves half of the red over
// black, or 128. It is set through a block here, so block floats are covered as well as colours.
TEST_F(MaterialEffect, TransparencyScalesTheAlphaOfBlendedSurfaces) {
    const auto red = Colored("Sprite", {1, 0, 0, 1});
    MaterialPropertyBlock block;
    block.SetFloat("_Transparency", 0.5f);
    DrawItem item = Quad(*red, {0, 0, 1});
    item.block = &block;
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {128, 0, 0, 255}));
}

TEST_F(MaterialEffect, GrayKeywordTurnsColoursToTheirBrightness) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    const DrawItem item = Quad(*red, {0, 0, 1});
    red->EnableKeyword("GRAY_COLOR");
    EXPECT_TRUE(red->IsKeywordEnabled("GRAY_COLOR"));
    // Rec. 601 brightness of pure red: 0.299.
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {76, 76, 76, 255}, 2));
    // Drawing again without the keyword shows that the gray variant does not stick to the
    // material.
    red->DisableKeyword("GRAY_COLOR");
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}));
}

TEST_F(MaterialEffect, TwinkleDimsWithTimeOnlyWhileItsSpeedIsSet) {
    const auto white = Colored("Unlit", {1, 1, 1, 1});
    const DrawItem item = Quad(*white, {0, 0, 1});
    // A pulse between full and half brightness; half is reached after pi / speed seconds.
    white->SetFloat("_TwinkleSpeed", 5.0f);
    m_renderer->BeginFrame(0.0f);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 255, 255, 255}));
    // The time passed here is what the shader sees: pi / 5, about 0.63 seconds, puts the pulse at
    // its lowest, 0.5 * 255 = 128.
    m_renderer->BeginFrame(glm::pi<float>() / 5.0f);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {128, 128, 128, 255}));
    // The clock still stands at the darkest moment, so full white proves that a speed of 0 turns
    // the effect off.
    white->SetFloat("_TwinkleSpeed", 0.0f);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 255, 255, 255}));
}

// The texture stores one frame in each row and one vertex in each column, with the position in the
// colour channels. The shader places the quad from these texels, so the side on which red appears
// tells which frame was read.
TEST_F(MaterialEffect, BakedAnimationShowsTheFrameItsPropertiesSelect) {
    // Frame 0 holds the quad left of centre, frame 29 right of it, every other frame far off screen.
    auto frames = std::make_shared<Texture>(4, 30, ETextureFormat::RGBAFloat);
    std::vector<float> texels;
    for (int frame = 0; frame < 30; ++frame) {
        // With the other frames 50 units away, a wrong frame, or a mix with one, leaves both
        // probes black instead of passing by chance.
        const float shift = frame == 0 ? -0.5f : frame == 29 ? 0.5f : 50.0f;
        for (const glm::vec3& p : m_quad->positions)
            texels.insert(texels.end(), {p.x * 0.5f + shift, p.y * 0.5f, p.z, 1.0f});
    }
    frames->SetFloatPixels(texels);
    auto material = Colored("BakedAnimation", {1, 0, 0, 1});
    material->SetTexture("_AnimTex", frames);
    MaterialPropertyBlock block;
    DrawItem item = Quad(*material, {0, 0, 1}, 1.0f);
    item.block = &block;

    // As a stopped animation leaves it: frame 29 alone.
    block.SetFloat("_StartFrame", 29);
    block.SetFloat("_EndFrame", 29);
    // The count includes both ends: 29 to 29 is one frame, and 0 to 29 below is 30.
    block.SetFloat("_FrameCount", 1);
    // A clock well past zero checks that a stopped animation does not move on with time.
    m_renderer->BeginFrame(3.0f);
    Image image = Draw({&item, 1});
    EXPECT_TRUE(Near(At(image, 0.5f, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {0, 0, 0, 255}));

    // Playing from frame 0 at 30 frames a second, started now: frame 0.
    block.SetFloat("_StartFrame", 0);
    block.SetFloat("_EndFrame", 29);
    block.SetFloat("_FrameCount", 30);
    // Equal to the clock set by BeginFrame above, which is what makes the start "now".
    block.SetFloat("_OffsetSeconds", 3.0f);
    image = Draw({&item, 1});
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.5f, 0), {0, 0, 0, 255}));
}

TEST_F(MaterialEffect, DirectionalLightBrightensSurfacesFacingIt) {
    const auto white = Colored("Standard", {1, 1, 1, 1});
    const DrawItem item = Quad(*white, {0, 0, 1});
    m_renderer->SetAmbient(glm::vec3(0.2f));
    // GetLight returns a reference, so this writes straight into the renderer. The direction is
    // the way the light travels: (0, 0, 1) goes into the picture like the camera's view and
    // strikes the side that the camera sees.
    m_renderer->GetLight() = {true, {0, 0, 1}, glm::vec3(0.5f), 1.0f};
    // In bytes, 0.7 * 255 is about 179, and the ambient share alone is 0.2 * 255 = 51.
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {179, 179, 179, 255}, 2)) << "lit from the front: 0.2 + 0.5";
    m_renderer->GetLight().direction = {0, 0, -1};
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {51, 51, 51, 255}, 2)) << "lit from behind: ambient alone";
}

TEST_F(MaterialEffect, LightmapReplacesDynamicLightForItsRenderers) {
    const auto white = Colored("Standard", {1, 1, 1, 1});
    Image baked(2, 1);
    baked.SetPixel(0, 0, {255, 0, 0, 255});
    baked.SetPixel(1, 0, {0, 0, 255, 255});
    auto lightmap = Texture::FromImage(baked, "baked");
    // Point filtering returns one texel unmixed, so the two halves stay pure red and pure blue.
    lightmap->SetFilterMode(EFilterMode::Point);
    // Entry 0 has no maps and entry 1 has the baked picture, so an index can be valid and still
    // have nothing to show.
    m_renderer->GetLightmaps() = {{nullptr, nullptr}, {lightmap, nullptr}};

    DrawItem item = Quad(*white, {0, 0, 1});
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 255, 255, 255})) << "no lightmap: ambient 1";
    item.lightmapIndex = 1;
    Image image = Draw({&item, 1});
    // White times the baked red is pure red. Had ambient 1 been added to the lightmap, the pixel
    // would be white.
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.5f, 0), {0, 0, 255, 255}));
    // Scale and offset pick the right half of the lightmap for the whole quad.
    item.lightmapScaleOffset = {0.5f, 1.0f, 0.5f, 0.0f};
    image = Draw({&item, 1});
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {0, 0, 255, 255}));
    // A missing colour map falls back to dynamic light, the same white as with no lightmap at all.
    item.lightmapIndex = 0;
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 255, 255, 255})) << "an entry without a colour map";
}

TEST_F(MaterialEffect, TextureIsShownUprightAndTintedByTheColour) {
    Image picture(1, 2);
    picture.SetPixel(0, 0, {255, 255, 255, 255});
    picture.SetPixel(0, 1, {0, 255, 0, 255});
    auto texture = Texture::FromImage(picture, "picture");
    texture->SetFilterMode(EFilterMode::Point);
    // The tint multiplies channel by channel. Magenta keeps red and blue, so the white row turns
    // magenta, and the green row, which has neither, turns black.
    const auto material = Colored("Unlit", {1, 0, 1, 1});
    material->SetMainTexture(texture);
    const DrawItem item = Quad(*material, {0, 0, 1});
    const Image image = Draw({&item, 1});
    EXPECT_TRUE(Near(At(image, 0, 0.5f), {255, 0, 255, 255})) << "the picture's top row at the top";
    EXPECT_TRUE(Near(At(image, 0, -0.5f), {0, 0, 0, 255}));
}

// A material stores only what was set on it and asks its shader for the rest, so _Transparency
// reads 1 before any SetFloat.
TEST(Material, ReadsTheShaderDefaultUntilSetAndClonesApart) {
    Material material(Shader::Find("Standard"));
    EXPECT_EQ(material.GetFloat("_Transparency"), 1.0f);
    EXPECT_TRUE(material.HasProperty("_MainTex"));
    EXPECT_FALSE(material.HasProperty("_Unknown"));
    material.SetInt("_IsTransprent", 1);
    EXPECT_EQ(material.GetInt("_IsTransprent"), 1);
    // The clone takes over values set so far, such as _IsTransprent, and from then on changes to
    // its floats and keywords leave the source alone.
    const auto copy = material.Clone();
    copy->SetFloat("_Transparency", 0.25f);
    copy->EnableKeyword("GRAY_COLOR");
    EXPECT_EQ(material.GetFloat("_Transparency"), 1.0f);
    EXPECT_FALSE(material.IsKeywordEnabled("GRAY_COLOR"));
    EXPECT_EQ(copy->GetInt("_IsTransprent"), 1);
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
    // An unknown shader name gives null, and a material built from null uses Standard, so a failed
    // lookup still yields a usable material. Find has to return the same object each time for this
    // comparison to hold.
    EXPECT_EQ(Material(nullptr).GetShader(), Shader::Find("Standard"));
}

TEST_F(MaterialEffect, BrokenShaderIsReportedAndTheOtherDrawsGoOn) {
    ShaderDesc desc;
    desc.name = "Broken";
    desc.vertexSource = "void main() { gl_Position = undefined_thing; }";
    desc.fragmentSource = "out highp vec4 o; void main() { o = vec4(1.0); }";
    // Constructing the shader does not compile it; the error comes from GetProgram, when a program
    // is first needed.
    const auto broken = std::make_shared<Shader>(desc);
    EXPECT_THROW(broken->GetProgram({}), ShaderError);
    Material bad(broken);
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    // The broken quad is the nearer one, so had it drawn anything it would hide the red. Draw has
    // to skip it without letting the error out and go on to the next item.
    const DrawItem items[] = {Quad(bad, {0, 0, 1}), Quad(*red, {0, 0, 2})};
    EXPECT_TRUE(Near(At(Draw(items), 0, 0), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace korvane::test
