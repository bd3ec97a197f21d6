/*
 * Draws a small skeleton figure and checks the colours of single pixels, both with its first atlas
 * and after its skin has been repacked into a new texture. The fixture puts a picture, an atlas
 * and a skeleton into an in-memory file table, registers their loaders and sets up a camera. Tests
 * then load the figure by path, run frames of fixed length, capture the picture and ask At for the
 * pixel at a world position. World, device and graphics are made anew for each test, while the
 * platform is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SkeletonFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkinRepacker.h"

namespace korvane::test {
namespace {

Platform& TestPlatform() {
    // Made on first use and kept until the process ends, so the tests in one run share a single
    // platform.
    static Platform platform(PlatformOptions{"tests", 160, 120, true});
    return platform;
}

// Tests run as processes of their own, several at once: each writes a file of its own.
std::string PngBytes(const Image& a_image) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("korvane-skeleton-atlas-" + std::to_string(::getpid()) + ".png"))
            .string();
    // The picture goes through a temporary file to get its encoded bytes, which then serve as the
    // contents of an in-memory file.
    a_image.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

/// An atlas of three 8 × 8 pictures side by side, each with its own gradient so that any pixel moved
/// to the wrong place shows: red, blue and green.
Image AtlasPicture() {
    Image image(24, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // One step across changes the shade by 4 and one step down by 3. The largest shade is
            // 7 * 4 + 7 * 3 = 49, so 200 + shade reaches 249 and still fits a byte.
            const auto shade = static_cast<std::uint8_t>(x * 4 + y * 3);
            image.SetPixel(x, y, {static_cast<std::uint8_t>(200 + shade), shade, 0, 255});
            image.SetPixel(8 + x, y, {0, shade, static_cast<std::uint8_t>(200 + shade), 255});
            image.SetPixel(16 + x, y, {shade, static_cast<std::uint8_t>(200 + shade), 0, 255});
        }
    }
    return image;
}

/// A body of 1 × 1 (red) with a head of 0.5 × 0.5 (blue) drawn over its top, at 8 pixels a unit; the
/// "green" skin gives the head the green picture.
const char* const kFigure = R"({
  "atlas": "Atlases/figure",
  "pixelsPerUnit": 8,
  "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "y": 4}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "head", "bone": "neck", "attachment": "head"},
    {"name": "shadow", "bone": "root", "attachment": "body", "color": [1, 1, 1, 0]}
  ],
  "skins": {
    "default": {
      "body": {"body": {"path": "red"}},
      "head": {"head": {"path": "blue", "width": 4, "height": 4}},
      "shadow": {"body": {"path": "red"}}
    },
    "green": {"head": {"head": {"path": "green", "width": 4, "height": 4}}}
  }
})";

class SkeletonDrawing : public ::testing::Test {
protected:
    SkeletonDrawing() : m_graphics(m_world, m_device, &m_platform) {
        m_world.SetFixedFrameTime(0.125);
        // The files have to be in the table before a test asks for the figure, since the skeleton
        // names the atlas and the atlas names the picture.
        m_files.files->files["Textures/figure.png"] = PngBytes(m_atlas);
        m_files.files->files["Atlases/figure.atlas"] =
            R"({"texture": "Textures/figure", "sprites": {"red": {"rect": [0, 0, 8, 8]},
                "blue": {"rect": [8, 0, 8, 8]}, "green": {"rect": [16, 0, 8, 8]}}})";
        m_files.files->files["Skeletons/figure.skeleton"] = kFigure;
        RegisterRenderAssets(*m_files.loader);
        RegisterSkeletonAssets(*m_files.loader);
        GameObject* eye = GameObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        camera->SetBackgroundColor({0, 0, 0, 1});
        m_camera = camera;
    }
    // Runs before the members are destroyed, so the global asset loader is cleared while m_files
    // still exists.
    ~SkeletonDrawing() override { SetRenderAssetLoader(nullptr); }

    /// The pixel the camera shows at world point (x, y).
    glm::ivec4 At(const Image& a_image, float a_x, float a_y) const {
        // Screen positions count up from the bottom and image rows count down from the top, so y
        // is turned over: in a picture 120 high, y = 0 is row 119.
        const Vector3 screen = m_camera->WorldToScreenPoint({a_x, a_y, 0});
        return glm::ivec4(
            a_image.GetPixel(static_cast<int>(screen.x), a_image.GetHeight() - 1 - static_cast<int>(screen.y)));
    }

    // The order matters: m_graphics is built from the platform, world and device above it and is
    // destroyed before them.
    Platform& m_platform = TestPlatform();
    World m_world;
    RenderDevice m_device;
    Graphics m_graphics;
    SkeletonLoader m_files;
    Image m_atlas = AtlasPicture();
    Camera* m_camera = nullptr;
};

TEST_F(SkeletonDrawing, RepackingCopiesEveryRegionOnceAndKeepsItsPixels) {
    const auto data = m_files.Load("Skeletons/figure");
    ASSERT_TRUE(data) << m_files.request->GetError();
    Skin collected("Collected skin");
    collected.AddSkin(*data->GetDefaultSkin());
    // Added second, so its head takes the place of the default one under the same slot and name.
    // That leaves three entries: body, green head and shadow.
    collected.AddSkin(*data->FindSkin("green"));
    const auto material = m_files.request->GetAsset<SkeletonDataAsset>()->material;
    // The last two arguments are the largest side allowed for the texture and the gap around each
    // region, in pixels.
    const RepackedSkin repacked = RepackSkin(collected, "Repacked skin", material, 1024, 2);
    ASSERT_TRUE(repacked.skin) << repacked.error;
    EXPECT_EQ(repacked.skin->GetName(), "Repacked skin");
    // Two regions of 8 + 2 × 2 on a side, red shared by two slots: side by side in 32 × 16.
    EXPECT_EQ(repacked.texture->GetWidth(), 32);
    EXPECT_EQ(repacked.texture->GetHeight(), 16);
    EXPECT_EQ(repacked.material->GetMainTexture(), repacked.texture);
    // The repacked skin gets a material of its own, so the one passed in stays tied to the first
    // atlas.
    EXPECT_NE(repacked.material, material);

    const Image packed = repacked.texture->ReadPixels();
    // Where each attachment's pixels start in the first atlas: red at 0, green at 16. The shadow's
    // attachment is also named "body", so it is checked against red too.
    const std::map<std::string, int> columns{{"body", 0}, {"head", 16}};
    ASSERT_EQ(repacked.skin->GetEntries().size(), 3u);
    for (const Skin::Entry& entry : repacked.skin->GetEntries()) {
        const TextureRegion& region = entry.attachment->GetRegion();
        ASSERT_EQ(region.texture, repacked.texture);
        const int column = columns.at(entry.name);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Both count rows from the top; regions from the bottom.
                const int row = packed.GetHeight() - static_cast<int>(region.rect.y) - 8 + y;
                ASSERT_EQ(packed.GetPixel(static_cast<int>(region.rect.x) + x, row), m_atlas.GetPixel(column + x, y))
                    << entry.name << " at " << x << ", " << y;
            }
        // The gap around a region repeats its edge, so filtering never reaches a neighbour.
        EXPECT_EQ(
            packed.GetPixel(static_cast<int>(region.rect.x) - 1, packed.GetHeight() - static_cast<int>(region.rect.y)),
            m_atlas.GetPixel(column, 7));
    }

    // A region of 8 with a gap of 2 on both sides needs 12 pixels, so a limit of 8 cannot hold
    // even one. The failure comes back as an empty skin and a text, not as an exception.
    const RepackedSkin tooSmall = RepackSkin(collected, "Small", material, 8, 2);
    EXPECT_FALSE(tooSmall.skin);
    EXPECT_NE(tooSmall.error.find("do not fit in 8x8"), std::string::npos) << tooSmall.error;
}

TEST_F(SkeletonDrawing, ASkeletonAndAParticleBurstAreDrawnWhereTheyStand) {
    GameObject* figure = GameObject::Create("Figure");
    figure->GetTransform()->SetPosition({-0.6f, -0.3f, 0});
    auto* skeleton = figure->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonDataPath("Skeletons/figure");
    // Setting the path must give a skeleton at once, before any frame has run; the rest of the
    // test uses it.
    ASSERT_TRUE(skeleton->GetSkeleton());

    GameObject* spark = GameObject::Create("Spark");
    spark->GetTransform()->SetPosition({0.6f, 0, 0});
    auto* particles = spark->AddComponent<ParticleSystem>();
    spark->AddComponent<ParticleSystemRenderer>();
    // A fixed seed makes the sparks fly the same way on each run, which the pixel counts below
    // depend on.
    particles->SetUseAutoRandomSeed(false);
    particles->SetRandomSeed(3);
    particles->SetStartSpeed(ParticleRange(0.5f, 1.5f));
    particles->SetStartSize(0.3f);
    particles->SetStartColor(ParticleColorRange(Color(1, 1, 0, 1)));
    ParticleShape shape;
    shape.shape = EParticleShape::Circle;
    shape.radius = 0.1f;
    particles->SetShape(shape);
    ParticleEmission emission;
    // With no steady rate, the burst of 40 is the only source of particles.
    emission.rateOverTime = 0;
    emission.bursts = {{0, 40, 1, 0.01f}};
    particles->SetEmission(emission);
    particles->Play();
    // Two frames are 0.25 s at most for a spark, so at a speed of 1.5 it gets no further than
    // 0.375 from where it began.
    m_world.RunFrame();
    m_world.RunFrame();

    const Image picture = m_graphics.Capture();
    const std::string path = std::string(KORVANE_SOURCE_DIR) + "/build/skeleton-and-particles.png";
    // Nothing below reads this file back; the checks use the picture in memory.
    picture.SavePng(path);
    // The body is 1 unit wide and high around (-0.6, -0.3). This point lies below the head, whose
    // centre is 4 / 8 = 0.5 units higher and whose lower edge is near -0.05.
    const glm::ivec4 body = At(picture, -0.6f, -0.2f);
    EXPECT_GT(body.r, 180) << "the red body";
    EXPECT_LT(body.b, 30);
    // The shadow slot comes after the head and uses the red picture, but its alpha is 0, so it
    // must not tint the blue.
    const glm::ivec4 head = At(picture, -0.6f, 0.4f);
    EXPECT_GT(head.b, 180) << "the blue head over the body";
    EXPECT_LT(head.r, 30);
    // The sparks fly out from a small circle: a ring of yellow around the emitter.
    int yellow = 0;
    // Takes about 3,700 samples around the emitter. It counts samples and not distinct pixels, so
    // the limit of 300 goes with the step of 0.02.
    for (float y = -0.6f; y <= 0.6f; y += 0.02f)
        for (float x = 0.0f; x <= 1.2f; x += 0.02f)
            if (const glm::ivec4 pixel = At(picture, x, y); pixel.r > 80 && pixel.g > 80 && pixel.b < 40)
                ++yellow;
    EXPECT_GT(yellow, 300);
    EXPECT_LT(At(picture, 0.6f, 0).r, 40) << "they have left the centre";
    EXPECT_EQ(At(picture, 1.2f, 0.9f), glm::ivec4(0, 0, 0, 255)) << "nothing in the corner";
    EXPECT_LE(m_graphics.GetDrawCalls(), 2) << "one draw for the skeleton, one for the sparks";

    // Switched to the green skin and repacked into one picture, it looks the same but green-headed.
    Skin collected("Collected skin");
    collected.AddSkin(*skeleton->GetSkeleton()->GetData().GetDefaultSkin());
    collected.AddSkin(*skeleton->GetSkeleton()->GetData().FindSkin("green"));
    const RepackedSkin repacked = RepackSkin(collected, "Repacked skin", skeleton->GetAtlasMaterial());
    ASSERT_TRUE(repacked.skin) << repacked.error;
    skeleton->GetSkeleton()->SetSkin(repacked.skin);
    // Follows SetSkin so that the slots take their attachments from the new skin.
    skeleton->GetSkeleton()->SetToSetupPose();
    // The new regions are laid out for the repacked texture, so it has to be drawn in place of the
    // first atlas.
    skeleton->SetOverrideTexture(repacked.texture);
    // No world frame runs before the next capture, so the component is brought up to date by hand.
    skeleton->Refresh();
    const Image green = m_graphics.Capture();
    // The same two points as before: the head has turned from blue to green, and the body is still
    // red.
    EXPECT_GT(At(green, -0.6f, 0.4f).g, 180);
    EXPECT_GT(At(green, -0.6f, -0.2f).r, 180);
}

TEST_F(SkeletonDrawing, ATemplateNamingADamagedSkeletonLogsItAndTheFrameGoesOn) {
    std::string log;
    // The sink writes into a local string, so it is taken away again before the test returns.
    EngineLog::SetErrorSink([&](std::string_view a_line) { log += std::string(a_line) + "\n"; });
    // The slot names a bone that is not in the list, so the JSON can be read but the skeleton
    // cannot be built.
    m_files.files->files["Skeletons/broken.skeleton"] = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "nobody"}]})";
    auto* skeleton = GameObject::Create("Broken")->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonDataPath("Skeletons/broken");
    // A frame and a drawing must both get through with a component that has no skeleton.
    m_world.RunFrame();
    m_graphics.DrawFrame();
    EngineLog::SetErrorSink(nullptr);
    EXPECT_FALSE(skeleton->GetSkeleton());
    // The message has to give the file, the place inside it and the missing name.
    EXPECT_NE(log.find("Skeletons/broken.skeleton: slots[0].bone: no bone named \"nobody\""), std::string::npos) << log;
}

}  // namespace
}  // namespace korvane::test
