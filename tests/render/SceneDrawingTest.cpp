/*
 * Runs whole frames of a small world and reads the window back, to check that scene components,
 * settings and asset files lead to the right pixels. SceneDrawing sets up world, device, graphics
 * and an orthographic camera; a test adds objects, calls Frame, which runs the world and returns
 * the picture, and looks at single pixels through At. SceneAssets adds a loader over files held in
 * memory, so materials, atlases and templates can be written inside the test. Ambient light,
 * lightmaps, quality level, the render asset loader and the error sink are shared by the whole
 * program, so whoever changes them puts them back or clears them afterwards.
 */
#include <unistd.h>

#include "RenderFixture.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace korvane::test {
namespace {

/// Collects what the engine logs while it lives.
struct CapturedLog {
    CapturedLog() {
        // The sink keeps a pointer to this object, so the object must stay where it was made for
        // as long as the sink is set.
        EngineLog::SetErrorSink([this](std::string_view a_line) { text += std::string(a_line) + "\n"; });
    }
    // Clears the sink instead of bringing back an earlier one, so two of these must not overlap.
    ~CapturedLog() { EngineLog::SetErrorSink(nullptr); }
    std::string text;
};

// Serves files from a map, which tests may add to after the loader has been built. A path not in
// the map reads as nullopt, not as an exception.
class MemorySource final : public IFileSource {
public:
    std::map<std::string, std::string> files;
    bool Exists(const std::string& a_path) const override { return files.contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = files.find(a_path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

// Tests run as processes of their own, several at once: each writes a file of its own.
std::string PngBytes(const Image& a_image) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("korvane-render-asset-" + std::to_string(::getpid()) + ".png"))
            .string();
    // SavePng writes to a path only, so the encoded bytes take a detour over the disk.
    a_image.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

// Counts the visibility notices instead of remembering the last one, so a notice repeated in every
// frame would be caught.
class VisibilityProbe : public Component {
public:
    static constexpr const char* kTypeName = "VisibilityProbe";
    // Registers the two methods under the names of the notices, since Shown and Hidden are called
    // by nobody in these tests directly.
    static void Describe(Type<VisibilityProbe>& a_type) {
        a_type.Method("OnBecameVisible", &VisibilityProbe::Shown).Method("OnBecameInvisible", &VisibilityProbe::Hidden);
    }
    void Shown() { ++shown; }
    void Hidden() { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

class SceneDrawing : public ::testing::Test {
protected:
    SceneDrawing() : m_graphics(m_world, m_device, &m_platform) {
        // With full white ambient light, lit surfaces show their own colour; tests about light
        // turn it down first.
        RenderSettings::SetAmbientLight({1, 1, 1, 1});
        // A fixed step keeps the frames independent of how fast the machine runs.
        m_world.SetFixedFrameTime(1.0 / 60.0);
        GameObject* eye = GameObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 0, -10});
        m_camera = eye->AddComponent<Camera>();
        m_camera->SetOrthographic(true);
        // Half the height seen is 1, so on the 64 × 48 window one world unit is 24 pixels and x =
        // 0.5 lands at 32 + 12 = 44.
        m_camera->SetOrthographicSize(1.0f);
        m_camera->SetBackgroundColor({0, 0, 0, 1});
    }

    ~SceneDrawing() override {
        // These settings are static and outlive the fixture, so without this the next test in the
        // same process would start with the light and lightmaps of this one.
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        LightmapSettings::Clear();
    }

    GameObject* Cube(glm::vec4 a_color, Vector3 a_position) {
        GameObject* cube = GameObject::Create("Cube");
        cube->GetTransform()->SetPosition(a_position);
        cube->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        cube->AddComponent<MeshFilter>()->SetMeshPath("Cube");
        // Each cube gets a material of its own, so a test can change the shader or colour of one
        // without touching the others.
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetColor("_Color", a_color);
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return cube;
    }

    /// The pixel at the screen point (x, y) from the bottom-left.
    glm::ivec4 At(const Image& a_image, int a_x, int a_y) const {
        // Images count rows from the top and screen points from the bottom, so y = 0 reads the
        // last row.
        return glm::ivec4(a_image.GetPixel(a_x, a_image.GetHeight() - 1 - a_y));
    }

    Image Frame() {
        // Drawing happens as part of the world's frame. The null target below stands for the
        // window, so the picture has to be read after the frame has run.
        m_world.RunFrame();
        return m_device.ReadPixels(nullptr);
    }

    // First: the device needs the platform's drawing context.
    Platform& m_platform = SharedPlatform();
    World m_world;
    RenderDevice m_device;
    // Built from the members above, so it must be declared after them. Members are destroyed in
    // reverse order, so it also goes before the device and the world it was given.
    Graphics m_graphics;
    // Belongs to the "Eye" object; the fixture only keeps the pointer.
    Camera* m_camera = nullptr;
};

TEST_F(SceneDrawing, MeshRendererDrawsWhereItsCameraProjectsIt) {
    GameObject* cube = Cube({1, 0, 0, 1}, {0.5f, 0, 0});
    const Image image = Frame();
    // Screen points are known once a frame has told the cameras the screen's size.
    const Vector3 center = m_camera->WorldToScreenPoint({0.5f, 0, 0});
    EXPECT_TRUE(Near(At(image, static_cast<int>(center.x), static_cast<int>(center.y)), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 5, 5), {0, 0, 0, 255}));
    // The count covers the latest frame only: one cube gives 1, and with the cube inactive the
    // next frame gives 0.
    EXPECT_EQ(m_graphics.GetDrawCalls(), 1);

    cube->SetActive(false);
    EXPECT_TRUE(Near(At(Frame(), static_cast<int>(center.x), static_cast<int>(center.y)), {0, 0, 0, 255}));
    EXPECT_EQ(m_graphics.GetDrawCalls(), 0);
}

TEST_F(SceneDrawing, ObjectsHearWhenCamerasStartAndStopSeeingThem) {
    GameObject* cube = Cube({1, 0, 0, 1}, {0, 0, 0});
    VisibilityProbe* probe = cube->AddComponent<VisibilityProbe>();
    Frame();
    // The second frame changes nothing in view, so it must not send a second notice.
    Frame();
    EXPECT_EQ(probe->shown, 1);
    EXPECT_EQ(probe->hidden, 0);
    // The view reaches about 1.33 units to each side (64 / 48), so x = 10 is well outside.
    cube->GetTransform()->SetPosition({10, 0, 0});
    Frame();
    EXPECT_EQ(probe->hidden, 1);
    EXPECT_FALSE(cube->GetComponent<MeshRenderer>()->IsVisible());
    cube->GetTransform()->SetPosition({0, 0, 0});
    cube->SetLayer(4);
    // The mask has one bit per layer, and this one clears bit 4 alone. The cube is back in the
    // middle but still unseen, so the count stays at 1.
    m_camera->SetCullingMask(~(1 << 4));
    Frame();
    EXPECT_EQ(probe->shown, 1) << "a camera that skips the layer does not see it";
}

TEST_F(SceneDrawing, WithoutDrawingVisibilityIsStillReported) {
    // Turns off the drawing but not the culling, which is why the cube is still reported as seen
    // with no draw call made.
    m_graphics.SetDrawEveryFrame(false);
    GameObject* cube = Cube({1, 0, 0, 1}, {0, 0, 0});
    VisibilityProbe* probe = cube->AddComponent<VisibilityProbe>();
    Frame();
    EXPECT_EQ(m_graphics.GetDrawCalls(), 0);
    EXPECT_EQ(probe->shown, 1);
}

TEST_F(SceneDrawing, CamerasDrawInDepthOrderIntoTheirOwnTargets) {
    Cube({1, 0, 0, 1}, {0, 0, 0});
    GameObject* blue = Cube({0, 0, 1, 1}, {0, 0, -1});
    blue->SetLayer(3);
    // The main camera skips layer 3 and the overlay below sees nothing else, so a blue pixel can
    // only come from the overlay and a red one only from the main camera.
    m_camera->SetCullingMask(~(1 << 3));

    // An overlay camera drawn after the main one although enabled before it in the list.
    GameObject* overlayObject = GameObject::Create("Overlay");
    overlayObject->GetTransform()->SetPosition({0, 0, -10});
    Camera* overlay = overlayObject->AddComponent<Camera>();
    overlay->SetOrthographic(true);
    overlay->SetOrthographicSize(1.0f);
    // Higher depth draws later: 5 for the overlay against -1 for the main camera.
    overlay->SetDepth(5);
    // Clearing only the depth leaves the main camera's colours in place wherever the overlay draws
    // nothing.
    overlay->SetClearFlags(ECameraClear::Depth);
    overlay->SetCullingMask(1 << 3);
    overlay->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    m_camera->SetDepth(-1);

    const Image image = Frame();
    const glm::ivec2 size = SharedPlatform().GetScreenSize();
    EXPECT_TRUE(Near(At(image, size.x / 2 - 3, size.y / 2), {255, 0, 0, 255})) << "left of the overlay: red";
    // The overlay fills the right half, so its middle is at three quarters of the window's width:
    // pixel 48 of 64.
    const Vector3 onOverlay = overlay->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Near(At(image, static_cast<int>(onOverlay.x), static_cast<int>(onOverlay.y)), {0, 0, 255, 255}));

    auto target = std::make_shared<RenderTexture>(32, 32);
    overlay->SetTargetTexture(target);
    // The rectangle is a fraction of whatever the camera draws into, so it is widened to cover the
    // whole texture. The texture has no earlier picture to keep, hence the solid clear below.
    overlay->SetRect({0, 0, 1, 1});
    overlay->SetClearFlags(ECameraClear::SolidColor);
    const Image screen = Frame();
    const Image picture = m_device.ReadPixels(target.get());
    EXPECT_TRUE(Near(glm::ivec4(picture.GetPixel(16, 16)), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(screen, size.x / 2 + 3, size.y / 2), {255, 0, 0, 255})) << "the screen no longer shows it";
}

TEST_F(SceneDrawing, SunLightsAlongItsForwardAxis) {
    GameObject* cube = Cube({1, 1, 1, 1}, {0, 0, 0});
    // Unlit ignores light, so the cube needs a shader that answers to it. With ambient light at
    // black, what remains comes from the sun.
    cube->GetComponent<MeshRenderer>()->GetSharedMaterial()->SetShader(Shader::Find("Standard"));
    RenderSettings::SetAmbientLight({0, 0, 0, 1});
    GameObject* sunObject = GameObject::Create("Sun");
    Light* sun = sunObject->AddComponent<Light>();
    sun->SetColor({1, 1, 1, 1});
    // Forward is +z: straight onto the face the camera sees.
    const glm::ivec2 middle = SharedPlatform().GetScreenSize() / 2;
    EXPECT_TRUE(Near(At(Frame(), middle.x, middle.y), {255, 255, 255, 255}));
    // Half a turn makes forward -z. The light now reaches the far side of the cube, and the face
    // towards the camera gets nothing.
    sunObject->GetTransform()->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(At(Frame(), middle.x, middle.y), {0, 0, 0, 255}));
}

TEST_F(SceneDrawing, InstancedRequestDrawsInOneCallForOneFrame) {
    const auto mesh = Mesh::Quad();
    auto material = std::make_shared<Material>(Shader::Find("Standard"));
    const std::vector<glm::mat4> places = {glm::translate(glm::mat4(1.0f), {-0.5f, 0, 0}),
                                           glm::translate(glm::mat4(1.0f), {0.5f, 0, 0})};
    // Baked light, through the scene's lightmap list: the instanced quads are not lightmapped, so the
    // ambient light shows them.
    LightmapSettings::SetLightmaps({{Texture::Solid({255, 0, 0, 255}), nullptr}});
    m_graphics.DrawMeshInstanced(mesh, 0, material, places);
    // The request was made before the frame and is drawn with it: two quads, one draw call.
    Image image = Frame();
    EXPECT_EQ(m_graphics.GetDrawCalls(), 1);
    const Vector3 left = m_camera->WorldToScreenPoint({-0.5f, 0, 0});
    const Vector3 right = m_camera->WorldToScreenPoint({0.5f, 0, 0});
    EXPECT_TRUE(Near(At(image, static_cast<int>(left.x), static_cast<int>(left.y)), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(image, static_cast<int>(right.x), static_cast<int>(right.y)), {255, 255, 255, 255}));
    EXPECT_TRUE(
        Near(At(m_graphics.Capture(), static_cast<int>(left.x), static_cast<int>(left.y)), {255, 255, 255, 255}))
        << "a picture taken between frames still shows the last frame's request";
    image = Frame();
    EXPECT_EQ(m_graphics.GetDrawCalls(), 0) << "asked for one frame only";

    GameObject* cube = Cube({1, 1, 1, 1}, {0, 0, 0});
    cube->GetComponent<MeshRenderer>()->GetSharedMaterial()->SetShader(Shader::Find("Standard"));
    // Points the cube at the red lightmap set above. The ambient light is still white, so a pure
    // red pixel also shows that the lightmap takes its place and is not added to it.
    cube->GetComponent<MeshRenderer>()->SetLightmapIndex(0);
    const glm::ivec2 middle = SharedPlatform().GetScreenSize() / 2;
    EXPECT_TRUE(Near(At(Frame(), middle.x, middle.y), {255, 0, 0, 255})) << "lit by the scene's lightmap";
}

TEST_F(SceneDrawing, SkinnedMeshFollowsItsBonesByWeight) {
    // A strip from x = -1 to 1: its left edge bound to bone 0, its right edge to bone 1.
    auto strip = std::make_shared<Mesh>();
    strip->SetName("Strip");
    strip->positions = {{-1, -0.25f, 0}, {1, -0.25f, 0}, {1, 0.25f, 0}, {-1, 0.25f, 0}};
    strip->indices = {0, 2, 1, 0, 3, 2};
    // Vertices 0 and 3 are the left edge and follow bone 0, vertices 1 and 2 the right edge and
    // follow bone 1. Only the first of the four slots counts, as the weights below are 1, 0, 0, 0.
    strip->boneIndices = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    strip->boneWeights.assign(4, {1, 0, 0, 0});
    // Identity bind poses mean the bones rested at the origin, so a bone's movement passes to its
    // vertices unchanged.
    strip->bindPoses.assign(2, glm::mat4(1.0f));
    strip->Apply();

    GameObject* body = GameObject::Create("Body");
    GameObject* left = GameObject::Create("Left", body->GetTransform());
    GameObject* right = GameObject::Create("Right", body->GetTransform());
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(strip);
    // Borrows the red material of a cube that stands 50 units to the side, far out of view.
    skin->SetSharedMaterial(Cube({1, 0, 0, 1}, {50, 0, 0})->GetComponent<MeshRenderer>()->GetSharedMaterial());
    // The order must match the numbers in boneIndices: left is 0 and right is 1.
    skin->SetBones({left->GetTransform(), right->GetTransform()});

    // Run once so that the camera knows the screen's size before the lambda below asks it for
    // screen points.
    Frame();
    const auto at = [&](const Image& a_image, float a_x, float a_y) {
        const Vector3 point = m_camera->WorldToScreenPoint({a_x, a_y, 0});
        return At(a_image, static_cast<int>(point.x), static_cast<int>(point.y));
    };
    Image image = Frame();
    EXPECT_TRUE(Near(at(image, 0.8f, 0.0f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(at(image, 0.8f, 0.6f), {0, 0, 0, 255}));

    // Raises the right edge by 0.6 and tilts the strip. At x = 0.9 it rises by 0.6 * 0.95 = 0.57
    // and covers y from 0.32 to 0.82; at x = -0.9 it rises by only 0.03, so y = 0 is still inside.
    right->GetTransform()->SetPosition({0, 0.6f, 0});
    image = Frame();
    EXPECT_TRUE(Near(at(image, 0.9f, 0.6f), {255, 0, 0, 255})) << "the right end rose with its bone";
    EXPECT_TRUE(Near(at(image, 0.9f, -0.1f), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(at(image, -0.9f, 0.0f), {255, 0, 0, 255})) << "the left end stayed";

    auto bad = std::make_shared<Mesh>();
    bad->SetName("Bad");
    bad->positions = strip->positions;
    bad->indices = strip->indices;
    // Bone 5 does not exist among two bind poses; the other lists are taken from the good strip,
    // so this is the only fault.
    bad->boneIndices = {{0, 0, 0, 0}, {5, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    bad->boneWeights.assign(4, {1, 0, 0, 0});
    bad->bindPoses.assign(2, glm::mat4(1.0f));
    EXPECT_THROW(bad->Apply(), ResourceError) << "a bone past the bind poses";
}

class SceneAssets : public SceneDrawing {
protected:
    SceneAssets() {
        auto source = std::make_unique<MemorySource>();
        // Taken before the loader becomes the owner of the source, so tests can add files later.
        // The pointer is valid for as long as m_loader lives.
        m_files = source.get();
        // Green in the first two columns, magenta in the four others.
        Image atlas(6, 2, {255, 0, 255, 255});
        for (const int y : {0, 1})
            for (const int x : {0, 1})
                atlas.SetPixel(x, y, {0, 255, 0, 255});
        m_files->files["Textures/atlas.png"] = PngBytes(atlas);
        // The "dot" sprite takes columns 3 and 4, which are magenta, and at 2 pixels a unit it is
        // one unit wide.
        m_files->files["Sprites/ui.atlas"] = R"({"texture": "Textures/atlas.png", "pixelsPerUnit": 2,
            "sprites": {"green": {"rect": [0, 0, 2, 2]}, "dot": {"rect": [3, 0, 2, 2], "pivot": [0, 0]}}})";
        m_files->files["Materials/glow.mat"] = R"({"shader": "Unlit", "keywords": ["GRAY_COLOR"], "queue": 3100,
            "blend": "alpha", "cull": "off", "properties": {"_Transparency": 0.5, "_Color": {"color": [1, 0, 0]},
            "_MainTex": "Textures/atlas.png", "_Offsets": {"vector": [1, 2]}}})";
        m_loader = std::make_unique<AssetLoader>(std::move(source));
        RegisterRenderAssets(*m_loader);
    }
    // Unsets the shared loader while m_loader still exists, because members are destroyed only
    // after this body. The base class, with its world and objects, goes last.
    ~SceneAssets() override { SetRenderAssetLoader(nullptr); }

    MemorySource* m_files = nullptr;
    std::unique_ptr<AssetLoader> m_loader;
};

TEST_F(SceneAssets, MaterialFileSetsShaderQueueKeywordsAndProperties) {
    // The path has no extension; the asset kind leads the loader to "Materials/glow.mat".
    const auto request = m_loader->Load("Materials/glow", MaterialAsset::kAssetKind);
    ASSERT_TRUE(request->GetAsset<MaterialAsset>()) << request->GetError();
    const Material& material = *request->GetAsset<MaterialAsset>()->material;
    EXPECT_EQ(material.GetShader(), Shader::Find("Unlit"));
    EXPECT_EQ(material.GetRenderQueue(), 3100);
    EXPECT_EQ(material.GetBlendMode(), EBlendMode::Alpha);
    EXPECT_EQ(material.GetCullMode(), ECullMode::Off);
    EXPECT_TRUE(material.IsKeywordEnabled("GRAY_COLOR"));
    EXPECT_EQ(material.GetFloat("_Transparency"), 0.5f);
    // A colour given with three numbers gets alpha 1, while the shorter vector below is filled up
    // with zeros.
    EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material.GetVector("_Offsets"), glm::vec4(1, 2, 0, 0));
    ASSERT_TRUE(material.GetMainTexture());
    EXPECT_EQ(material.GetMainTexture()->GetWidth(), 6);
}

TEST_F(SceneAssets, DamagedRenderFilesAreErrorsNamingTheFile) {
    // Syntax errors, unknown shaders, missing textures and short colours are all refused, and so
    // are numbers that do not fit: a rectangle from 4 with width 3 ends at 7 in a picture 6 wide,
    // and borders of 2 and 1 exceed a sprite 2 wide. The same broken picture is loaded both as a
    // texture and as a sprite.
    const struct {
        const char* file;
        const char* kind;
        std::string bytes;
    } cases[] = {
        {"Bad/a.mat", MaterialAsset::kAssetKind, "{ not json"},
        {"Bad/b.mat", MaterialAsset::kAssetKind, R"({"shader": "Nope"})"},
        {"Bad/c.mat", MaterialAsset::kAssetKind, R"({"properties": {"_MainTex": "Textures/missing.png"}})"},
        {"Bad/d.mat", MaterialAsset::kAssetKind, R"({"properties": {"_Color": {"color": [1]}}})"},
        {"Bad/e.atlas", SpriteAtlasAsset::kAssetKind, R"({"texture": "Textures/atlas.png",
            "sprites": {"big": {"rect": [4, 0, 3, 2]}}})"},
        {"Bad/f.atlas", SpriteAtlasAsset::kAssetKind, R"({"texture": "Textures/atlas.png",
            "sprites": {"s": {"rect": [0, 0, 2, 2], "border": [2, 0, 1, 0]}}})"},
        {"Bad/g.png", TextureAsset::kAssetKind, "\x89PNG\r\n\x1a\n truncated"},
        {"Bad/g.png", SpriteAsset::kAssetKind, "\x89PNG\r\n\x1a\n truncated"},
        {"Bad/h.gltf", MeshAsset::kAssetKind, R"({"asset": {"version": "2.0"}, "buffers": [{"uri": "outside.bin",
            "byteLength": 12}]})"},
    };
    for (const auto& c : cases) {
        m_files->files[c.file] = c.bytes;
        const auto request = m_loader->Load(c.file, c.kind);
        EXPECT_FALSE(request->GetAsset()) << c.file;
        // The error must name the file that was asked for, even when the trouble is in a file it
        // refers to, as with the missing texture of c.mat.
        EXPECT_NE(request->GetError().find(c.file), std::string::npos) << request->GetError();
    }
}

TEST_F(SceneAssets, SpriteFromAnAtlasDrawsItsPartOfThePicture) {
    GameObject* object = GameObject::Create("Sprite");
    SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
    // The part after '#' picks one sprite by name out of the atlas.
    sprite->SetSpritePath("Sprites/ui#dot");
    ASSERT_TRUE(sprite->GetSprite());
    // Two pixels at two pixels a unit: one unit from its pivot at the bottom-left corner.
    EXPECT_EQ(sprite->GetBounds().min, glm::vec3(0.0f));
    EXPECT_EQ(sprite->GetBounds().max, glm::vec3(1.0f, 1.0f, 0.0f));
    Image image = Frame();
    const Vector3 inside = m_camera->WorldToScreenPoint({0.5f, 0.5f, 0});
    const Vector3 outside = m_camera->WorldToScreenPoint({-0.25f, 0.5f, 0});
    EXPECT_TRUE(Near(At(image, static_cast<int>(inside.x), static_cast<int>(inside.y)), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(At(image, static_cast<int>(outside.x), static_cast<int>(outside.y)), {0, 0, 0, 255}));

    sprite->SetColor({1, 1, 1, 0.5f});
    // Half-transparent magenta over black gives 255 * 0.5, about 128, and Near allows for the
    // rounding.
    EXPECT_TRUE(Near(At(Frame(), static_cast<int>(inside.x), static_cast<int>(inside.y)), {128, 0, 128, 255}));

    // A picture alone is one sprite of its whole size, pivot in the middle.
    sprite->SetSpritePath("Textures/atlas");
    ASSERT_TRUE(sprite->GetSprite());
    // Half of 6 × 2 pixels is 3 × 1, so bounds of 0.03 and 0.01 mean 100 pixels to the unit when
    // no atlas says otherwise.
    EXPECT_EQ(sprite->GetBounds().max, glm::vec3(0.03f, 0.01f, 0.0f));

    CapturedLog log;
    // A name that is not found clears the sprite and does not keep the previous one, so the last
    // frame shows only the background.
    sprite->SetSpritePath("Sprites/ui#missing");
    EXPECT_FALSE(sprite->GetSprite());
    EXPECT_NE(log.text.find("missing"), std::string::npos);
    EXPECT_TRUE(Near(At(Frame(), static_cast<int>(inside.x), static_cast<int>(inside.y)), {0, 0, 0, 255}));
}

TEST_F(SceneAssets, QualityLevelsSetTheirPresetsAndApplyTextureLimitAndLights) {
    // The quality level is shared by the whole program. A destructor puts it back even when an
    // ASSERT leaves the test early.
    struct Restore {
        ~Restore() { QualitySettings::SetQualityLevel(2); }
    } restore;
    // The expected presets, one row per level, with the values in the order of the fields.
    const struct {
        int level;
        int lights, textureLimit, antiAliasing, vSync;
        bool softParticles, probes, billboards;
        EShadowQuality shadows;
    } levels[] = {
        {0, 2, 1, 0, 0, false, false, false, EShadowQuality::Disable},
        {1, 4, 0, 2, 2, false, true, true, EShadowQuality::HardOnly},
        {2, 4, 0, 8, 2, true, true, true, EShadowQuality::All},
    };
    for (const auto& l : levels) {
        QualitySettings::SetQualityLevel(l.level);
        const QualityPreset& q = QualitySettings::GetCurrent();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), l.level);
        EXPECT_EQ(q.pixelLightCount, l.lights) << l.level;
        EXPECT_EQ(q.masterTextureLimit, l.textureLimit) << l.level;
        EXPECT_EQ(q.antiAliasing, l.antiAliasing) << l.level;
        EXPECT_EQ(q.vSyncCount, l.vSync) << l.level;
        EXPECT_EQ(q.softParticles, l.softParticles) << l.level;
        EXPECT_EQ(q.realtimeReflectionProbes, l.probes) << l.level;
        EXPECT_EQ(q.billboardsFaceCameraPosition, l.billboards) << l.level;
        EXPECT_EQ(q.shadows, l.shadows) << l.level;
    }
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "a level that does not exist changes nothing";

    // At the lowest level pictures load at half size, averaged: green and magenta columns.
    QualitySettings::SetQualityLevel(0);
    m_files->files["Textures/stripes.png"] = PngBytes([] {
        Image stripes(4, 2, {0, 255, 0, 255});
        for (const int y : {0, 1})
            stripes.SetPixel(1, y, {0, 0, 255, 255});
        return stripes;
    }());
    const auto request = m_loader->Load("Textures/stripes", TextureAsset::kAssetKind);
    ASSERT_TRUE(request->GetAsset<TextureAsset>()) << request->GetError();
    // A limit of 1 halves the picture once, from 4 × 2 to 2 × 1.
    EXPECT_EQ(request->GetAsset<TextureAsset>()->texture->GetWidth(), 2);
    EXPECT_EQ(request->GetAsset<TextureAsset>()->texture->GetHeight(), 1);

    // Without pixel lights the sun is off.
    GameObject* cube = Cube({1, 1, 1, 1}, {0, 0, 0});
    cube->GetComponent<MeshRenderer>()->GetSharedMaterial()->SetShader(Shader::Find("Standard"));
    RenderSettings::SetAmbientLight({0, 0, 0, 1});
    GameObject::Create("Sun")->AddComponent<Light>()->SetColor({1, 1, 1, 1});
    const glm::ivec2 middle = SharedPlatform().GetScreenSize() / 2;
    // Level 0 still allows two pixel lights, so the sun lights the face fully; with ambient light
    // at black, the later 0 leaves it dark.
    EXPECT_TRUE(Near(At(Frame(), middle.x, middle.y), {255, 255, 255, 255}));
    QualitySettings::SetPixelLightCount(0);
    EXPECT_TRUE(Near(At(Frame(), middle.x, middle.y), {0, 0, 0, 255}));
}

TEST_F(SceneAssets, TemplatesSetRendererFieldsByName) {
    m_files->files["Template/block.template"] = R"({"root": {"name": "Block", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/glow"], "lightmapIndex": 2, "sortingOrder": 4}},
        {"type": "Camera", "fields": {"clearFlags": "Depth", "orthographic": true, "rect": [0, 0, 0.5, 1]}}]}})";
    // The template kind supplies both the folder and the extension: "block" finds
    // "Template/block.template".
    const auto request = m_loader->Load("block", AssetLoader::kTemplateKind);
    ASSERT_TRUE(request->GetAsset()) << request->GetError();
    GameObject* block = request->GetAsset<TemplateAsset>()->Instantiate();
    const MeshRenderer* renderer = block->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
    // The keyword comes from glow.mat, so this shows that the name in the template was followed to
    // the file and loaded.
    EXPECT_TRUE(renderer->GetSharedMaterial()->IsKeywordEnabled("GRAY_COLOR"));
    EXPECT_EQ(renderer->GetLightmapIndex(), 2);
    EXPECT_EQ(renderer->GetSortingOrder(), 4);
    EXPECT_EQ(block->GetComponent<MeshFilter>()->GetMesh()->GetName(), "Quad");
    const Camera* camera = block->GetComponent<Camera>();
    // The template gives the enumeration value by its name, "Depth".
    EXPECT_EQ(camera->GetClearFlags(), ECameraClear::Depth);
    EXPECT_TRUE(camera->GetOrthographic());
    EXPECT_EQ(camera->GetRect().width, 0.5f);
}

}  // namespace
}  // namespace korvane::test
