/*
 * Draws laid-out text through the render device and checks the pixels that come back. The path is
 * Populate, FillMesh, Apply, Render into a target and ReadPixels, after which Look counts coloured
 * pixels below single characters. Camera, pivot and picture size are chosen together so that one
 * text unit is one pixel. A second text then reuses the same mesh, material and draw item to check
 * glyphs added to an atlas texture that has already been drawn with.
 */
#include "TextTestSupport.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "render/RenderFixture.h"

#include <filesystem>

namespace korvane::test {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 160;
const glm::vec4 kBackground{0.1f, 0.1f, 0.15f, 1.0f};

struct Counted {
    int red = 0;
    int green = 0;
    int white = 0;
};

// What the pixels under a character's quad look like. The camera's units are the text's pixels,
// with the rectangle's centre in the picture's middle.
Counted Look(const Image& a_image, const TextGenerator& a_generator, int a_char) {
    const TextVertex* corners = &a_generator.GetVertices()[static_cast<size_t>(a_char) * 4];
    Counted counted;
    // Corner 2 is the lower right and corner 0 the upper left. A collapsed character has no area,
    // so its counts stay 0.
    for (int y = static_cast<int>(corners[2].position.y); y < static_cast<int>(corners[0].position.y); ++y) {
        for (int x = static_cast<int>(corners[0].position.x); x < static_cast<int>(corners[1].position.x); ++x) {
            // Text y points up and picture rows go down: y 0 is row 79, y 79 is row 0. For x, -240
            // is column 0.
            const glm::ivec4 pixel(a_image.GetPixel(x + kWidth / 2, kHeight / 2 - 1 - y));
            // Each comparison adds 0 or 1. The limits leave out pale edge pixels, so a thin letter
            // yields few hits.
            counted.red += pixel.r > 180 && pixel.g < 110 && pixel.b < 110;
            counted.green += pixel.g > 180 && pixel.r < 110 && pixel.b < 110;
            counted.white += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
        }
    }
    return counted;
}

TEST(TextPicture, AParagraphOfChineseAndLatinDrawsInItsColours) {
    SharedPlatform();
    RenderDevice device;
    device.SetAmbient(glm::vec3(1.0f));
    device.GetLight().enabled = false;
    RenderTexture target(kWidth, kHeight, 24);
    CameraView camera;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.orthographic = true;
    // Half the picture's height, so the 160 units in view fall on 160 pixels.
    camera.orthographicSize = kHeight / 2.0f;
    camera.nearClip = 0.1f;
    camera.farClip = 100.0f;
    camera.background = kBackground;

    const std::string text =
        "Korvane 的文字：<color=#ff4040>红色的字</color>和 <color=#40ff40>green words</color>"
        "在同一段里，长句子会自动换行，标点不会出现在行首。Latin words never break in the middle.";
    TextSettings settings = Settings(440, 140, 22);
    // The pivot in the middle puts the text's origin at the picture's centre, as Look expects.
    settings.pivot = {0.5f, 0.5f};
    TextGenerator generator;
    generator.Populate(text, settings);
    ASSERT_GE(generator.GetLines().size(), 3u);
    for (const TextLineInfo& line : generator.GetLines())
        EXPECT_LE(line.width, 440.0f);

    Mesh mesh;
    generator.FillMesh(mesh);
    mesh.Apply();
    Material material(Shader::Find("Sprite"));
    material.SetMainTexture(generator.GetAtlas()->GetTexture());
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    device.Render(camera, {&item, 1}, &target);
    const Image image = device.ReadPixels(&target);
    const std::string path = (std::filesystem::temp_directory_path() / "korvane-text-paragraph.png").string();
    image.SavePng(path);
    std::cout << "picture: " << path << "\n";

    // Found in UTF-32, because vertices are numbered by character; an offset in the UTF-8 string
    // would be too large after the first ideograph.
    const std::u32string wide = Utf8::ToUtf32(text);
    const int red = static_cast<int>(wide.find(U'红'));
    const int green = static_cast<int>(wide.find(U"green"));
    for (int i = red; i < red + 4; ++i) {
        const Counted look = Look(image, generator, i);
        EXPECT_GT(look.red, 10) << i;
        EXPECT_EQ(look.white, 0) << i;
    }
    for (int i = green; i < green + 5; ++i)
        EXPECT_GT(Look(image, generator, i).green, 3) << i;
    for (int i = 0; i < 7; ++i) {
        const Counted look = Look(image, generator, i);
        EXPECT_GT(look.white, 3) << i;
        EXPECT_EQ(look.red + look.green, 0) << i;
    }
    // Below the last line nothing is drawn.
    const float bottom = generator.GetLines().back().baselineY - 8;
    // With the last baseline at -40, bottom is -48 and the row is 80 + 48 + 2 = 130.
    const glm::ivec4 empty(image.GetPixel(kWidth / 2, kHeight / 2 - static_cast<int>(bottom) + 2));
    EXPECT_TRUE(Near(empty, glm::ivec4(kBackground * 255.0f + 0.5f), 2));

    // A frame-rate label with glyphs the atlas has not drawn yet: they reach the texture already
    // on the device.
    const std::shared_ptr<Texture> texture = generator.GetAtlas()->GetTexture();
    TextGenerator label;
    TextSettings labelSettings = settings;
    labelSettings.color = {0.25f, 1.0f, 0.25f, 1.0f};
    label.Populate("帧率 : 59", labelSettings);
    ASSERT_EQ(label.GetAtlas(), generator.GetAtlas());
    // The material still holds the first texture. Had the atlas moved to a new one, the draw below
    // would sample the old picture.
    ASSERT_EQ(label.GetAtlas()->GetTexture(), texture) << "the atlas had room: same texture, new pixels";
    // The draw item points to this mesh, so refilling it is enough to draw the label.
    label.FillMesh(mesh);
    mesh.Apply();
    device.Render(camera, {&item, 1}, &target);
    const Image second = device.ReadPixels(&target);
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(Look(second, label, i).green, 10) << i;
}

}  // namespace
}  // namespace korvane::test
