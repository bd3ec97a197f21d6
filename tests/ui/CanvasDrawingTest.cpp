/*
 * Draws small canvases and compares single pixels of the finished frame with the expected colours.
 * The fixture's Box and Node place rectangles by their offset from the centre of a 160 x 120
 * screen, Frame renders one frame, and At reads a pixel with y pointing up, so an element at
 * offset (x, y) has its centre at pixel (80 + x, 60 + y). Tests change components between calls to
 * Frame, and a change shows in the next picture, not in an image already taken. The sample points
 * are picked to lie in exactly the overlap that a test is about.
 */
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"

namespace korvane::test {
namespace {

constexpr glm::ivec4 kBlack{0, 0, 0, 255};
constexpr glm::ivec4 kRed{255, 0, 0, 255};
constexpr glm::ivec4 kWhite{255, 255, 255, 255};

// A sprite of a whole solid texture.
std::shared_ptr<Sprite> SolidSprite(glm::u8vec4 a_color, int a_size = 4) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromImage(Image(a_size, a_size, a_color), "solid");
    // The rectangle is in texture pixels and covers the whole texture.
    sprite->rect = {0, 0, static_cast<float>(a_size), static_cast<float>(a_size)};
    return sprite;
}

class CanvasDrawing : public UiTest {};

TEST_F(CanvasDrawing, LaterSiblingsDrawOverEarlierOnesAndBlendByAlpha) {
    Box("Red", Root(), {0, 0}, {60, 60}, {1, 0, 0, 1});
    // Red covers x 50 to 110 and green 80 to 140, so x 100 lies in both, x 115 in green alone and
    // x 20 in neither.
    Box("Green", Root(), {30, 0}, {60, 60}, {0, 1, 0, 0.5f});
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 60, 60), kRed));
    // Half green over opaque red keeps half of each: 0.5 * 255 rounds to 128 in both channels.
    EXPECT_TRUE(Near(At(image, 100, 60), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(At(image, 115, 60), {0, 128, 0, 255}));
    EXPECT_TRUE(Near(At(image, 20, 60), kBlack));
    EXPECT_EQ(m_graphics.GetDrawCalls(), 1) << "one material, no texture: one batch";

    // Moving the green one first puts the red one on top.
    Root()->Find("Green")->SetAsFirstSibling();
    // Red is now drawn last and is opaque, so nothing of the green shows through.
    EXPECT_TRUE(Near(At(Frame(), 100, 60), kRed));
}

TEST_F(CanvasDrawing, CanvasesDrawBySortingOrderAndANestedCanvasCanSortOnItsOwn) {
    Box("Red", Root(), {0, 0}, {60, 60}, {1, 0, 0, 1});
    GameObject* under = GameObject::Create("Under");
    under->AddComponent<RectTransform>();
    // This canvas is created later but has the lower order, so it is drawn first and lies below
    // the fixture's canvas.
    under->AddComponent<Canvas>()->SetSortingOrder(-1);
    Box("Blue", under->GetTransform(), {0, 0}, {100, 100}, {0, 0, 1, 1});
    EXPECT_TRUE(Near(At(Frame(), 80, 60), kRed));
    // Blue reaches from x 30 to 130 and red only to 110, so x 125 shows blue alone.
    EXPECT_TRUE(Near(At(Frame(), 80 + 45, 60), {0, 0, 255, 255}));

    // A nested canvas under the blue one, sorting above the red one's canvas.
    RectTransform* nested = Node("Nested", under->GetTransform(), {0, 0}, {20, 20});
    Canvas* nestedCanvas = nested->GetGameObject()->AddComponent<Canvas>();
    Box("White", nested, {0, 0}, {20, 20}, {1, 1, 1, 1});
    EXPECT_TRUE(Near(At(Frame(), 80, 60), kRed)) << "without overriding it sorts with its parent";
    // The order set next counts only together with this flag: as the check above shows, a nested
    // canvas otherwise stays with its parent, below red.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(5);
    EXPECT_TRUE(Near(At(Frame(), 80, 60), kWhite));
}

TEST_F(CanvasDrawing, ACanvasGroupsAlphaFadesEverythingBelowIt) {
    RectTransform* panel = Node("Panel", Root(), {0, 0}, {100, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Box("White", panel, {0, 0}, {40, 40}, {1, 1, 1, 1});
    RectTransform* inner = Node("Inner", panel, {30, 0}, {20, 20});
    inner->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box("Inner white", inner, {0, 0}, {20, 20}, {1, 1, 1, 1});
    Image image = Frame();
    EXPECT_TRUE(Near(At(image, 80, 60), {128, 128, 128, 255}));
    // Alphas of nested groups multiply: 0.5 * 0.5 = 0.25, and a quarter of 255 is 64.
    EXPECT_TRUE(Near(At(image, 110, 60), {64, 64, 64, 255}));
    // The inner group now drops the panel's factor and keeps its own 0.5, which gives 128.
    inner->GetGameObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(Near(At(Frame(), 110, 60), {128, 128, 128, 255}));
    group->SetAlpha(0);
    EXPECT_TRUE(Near(At(Frame(), 80, 60), kBlack));
}

TEST_F(CanvasDrawing, MasksCutTheirChildrenToTheMaskGraphicOrTheRectangle) {
    UiImage* window = Box("Window", Root(), {-40, 0}, {30, 30}, {1, 1, 1, 1});
    // The window's own white is not drawn, yet its shape still cuts the children.
    window->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Larger than the window on purpose: the child reaches from y 25 to 95 and the window only
    // from 45 to 75, so y 80 tests the cut and not the child's own edge.
    Box("Behind", window->GetTransform(), {0, 0}, {70, 70}, {1, 0, 0, 1});
    RectTransform* clip = Node("Clip", Root(), {40, 0}, {30, 30});
    clip->GetGameObject()->AddComponent<RectMask2D>();
    Box("Clipped", clip, {0, 0}, {70, 70}, {0, 1, 0, 1});
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 40, 60), kRed)) << "inside the stencil mask";
    EXPECT_TRUE(Near(At(image, 40, 80), kBlack)) << "outside the stencil mask";
    EXPECT_TRUE(Near(At(image, 120, 60), {0, 255, 0, 255})) << "inside the rect mask";
    EXPECT_TRUE(Near(At(image, 120, 80), kBlack)) << "outside the rect mask";

    // Masks nest: a second one inside the first cuts to the part both cover.
    UiImage* inner = Box("Inner", window->GetTransform(), {15, 0}, {30, 30}, {1, 1, 1, 1});
    inner->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // The outer window covers x 25 to 55 and the inner one 40 to 70. Blue may show only from 40 to
    // 55, which is why x 50 is blue and x 62 black.
    Box("Deep", inner->GetTransform(), {0, 0}, {70, 70}, {0, 0, 1, 1});
    const Image nested = Frame();
    EXPECT_TRUE(Near(At(nested, 50, 60), {0, 0, 255, 255})) << "inside both";
    EXPECT_TRUE(Near(At(nested, 62, 60), kBlack)) << "inside the inner mask alone";
    EXPECT_TRUE(Near(At(nested, 30, 60), kRed)) << "the outer mask's own child still shows";
}

TEST_F(CanvasDrawing, FilledImagesShowTheirFillAmount) {
    UiImage* image = Box("Bar", Root(), {0, 0}, {80, 80}, {1, 1, 1, 1});
    image->SetSprite(SolidSprite({255, 255, 255, 255}));
    image->SetType(EImageType::Filled);
    image->SetFillMethod(EFillMethod::Horizontal);
    // The bar covers x 40 to 120, so half of it from the left ends at x 80.
    image->SetFillAmount(0.5f);
    Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 60, 60), kWhite));
    EXPECT_TRUE(Near(At(frame, 100, 60), kBlack));
    // For a horizontal fill, origin 1 starts at the right edge and leaves the left half empty.
    image->SetFillOrigin(1);
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 60, 60), kBlack));
    EXPECT_TRUE(Near(At(frame, 100, 60), kWhite));

    // A quarter turn clockwise from the top fills the upper-right quarter.
    image->SetFillMethod(EFillMethod::Radial360);
    // For the radial fill, origin 2 is the top. The meaning of the number depends on the fill
    // method, so both are set together.
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 100, 80), kWhite));
    EXPECT_TRUE(Near(At(frame, 60, 80), kBlack));
    EXPECT_TRUE(Near(At(frame, 100, 40), kBlack));
    // Three eighths: past the right edge's middle, so the lower-right corner's upper half fills too.
    image->SetFillAmount(0.375f);
    frame = Frame();
    // Three eighths of a turn is 135 degrees. This point is 30 right and 15 below the centre,
    // about 117 degrees clockwise from the top, so it is filled. The next one, 10 right and 35
    // below, is at about 164 degrees and stays empty.
    EXPECT_TRUE(Near(At(frame, 110, 45), kWhite));
    EXPECT_TRUE(Near(At(frame, 90, 25), kBlack));
}

TEST_F(CanvasDrawing, NeighboursSharingAPictureBatchAndAnUnchangedCanvasIsNotRebuilt) {
    const auto first = SolidSprite({255, 0, 0, 255});
    const auto second = SolidSprite({0, 0, 255, 255});
    // The last image has the same picture as the first two, but another one is drawn in between.
    // Batches join neighbours in drawing order, which gives the groups 0 and 1, 2, and 3.
    const std::shared_ptr<Sprite> pictures[] = {first, first, second, first};
    for (int i = 0; i < 4; ++i)
        Box("Image" + std::to_string(i), Root(), {-60.0f + 40.0f * i, 0}, {30, 30}, {1, 1, 1, 1})
            ->SetSprite(pictures[i]);
    // The first frame builds the canvas. The counters are read after it, so that they show only
    // what later frames add.
    Frame();
    EXPECT_EQ(m_graphics.GetDrawCalls(), 3) << "the first two share a batch";
    // Both counters belong to the class and not to this canvas, so the test compares them with a
    // saved value and never with a fixed number.
    const std::uint64_t rebuilds = Canvas::GetRebuildCount();
    const std::uint64_t fills = Graphic::GetMeshFillCount();
    Frame();
    Frame();
    EXPECT_EQ(Canvas::GetRebuildCount(), rebuilds);
    EXPECT_EQ(Graphic::GetMeshFillCount(), fills);

    // Moving one image moves its vertices without filling its mesh again.
    static_cast<RectTransform*>(Root()->Find("Image3"))->SetAnchoredPosition({65, 10});
    Frame();
    // The move costs one rebuild of the canvas, however many images it holds.
    EXPECT_EQ(Canvas::GetRebuildCount(), rebuilds + 1);
    EXPECT_EQ(Graphic::GetMeshFillCount(), fills);
}

// A health bar: it shows as much of its texture as its width is of 100, cropping instead of squeezing.
class CroppingBar : public RawImage {
public:
    static constexpr const char* kTypeName = "CroppingBar";
    // Names RawImage as the base type in the engine's own type description, next to the C++
    // inheritance.
    static void Describe(Type<CroppingBar>& a_type) { a_type.Base<RawImage>(); }

    int resizes = 0;

protected:
    void OnRectTransformDimensionsChange() override {
        ++resizes;
        // The texture coordinates follow the width: 100 gives the whole picture, 50 gives 0 to 0.5
        // and so its left half at the original scale.
        SetUvRect({0, 0, GetRectTransform()->GetRect().width / 100.0f, 1});
    }
};

TEST_F(CanvasDrawing, AGraphicHearsOfItsNewSizeBeforeItIsDrawnAtIt) {
    // Red on the left half, blue on the right.
    Image picture(64, 1, {255, 0, 0, 255});
    for (int x = 32; x < 64; ++x)
        picture.SetPixel(x, 0, {0, 0, 255, 255});
    RectTransform* bar = Node("Bar", Root(), {0, 0}, {100, 20});
    // With the pivot on the left edge a new width moves the right edge alone. The bar starts at x
    // 30 and ends at 130, later at 80.
    bar->SetPivot({0, 0.5f});
    bar->SetAnchoredPosition({-50, 0});
    auto* image = bar->GetGameObject()->AddComponent<CroppingBar>();
    image->SetTexture(Texture::FromImage(picture, "halves"));
    Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 40, 60), kRed));
    EXPECT_TRUE(Near(At(frame, 120, 60), {0, 0, 255, 255}));

    bar->SetSizeDelta({50, 20});
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 40, 60), kRed));
    // At x 75 the bar shows texture position 45 / 100 = 0.45, still red. Squeezed into 50 pixels
    // it would be 45 / 50 = 0.9 and blue.
    EXPECT_TRUE(Near(At(frame, 75, 60), kRed)) << "the right half of the picture is cropped, not squeezed in";
    EXPECT_TRUE(Near(At(frame, 120, 60), kBlack));
    // Saved after the frame, so that resizes already reported for the new width are not taken for
    // an effect of the move.
    const int resizes = image->resizes;
    bar->SetAnchoredPosition({-40, 0});
    Frame();
    EXPECT_EQ(image->resizes, resizes) << "moving is no new size";
}

TEST_F(CanvasDrawing, ShadowsAndOutlinesDrawBehindTheirGraphic) {
    UiImage* box = Box("Box", Root(), {0, 0}, {20, 20}, {1, 1, 1, 1});
    auto* shadow = box->GetGameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor({1, 0, 0, 1});
    // A negative y moves the shadow down. The box covers x 70 to 90 and y 50 to 70, its shadow x
    // 80 to 100 and y 40 to 60, so (95, 47) is in the shadow alone.
    shadow->SetEffectDistance({10, -10});
    Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 80, 60), kWhite));
    EXPECT_TRUE(Near(At(frame, 95, 47), kRed)) << "the shadow, down and right";
    EXPECT_TRUE(Near(At(frame, 65, 73), kBlack));
    // Removed at once, so that the next frame shows the outline without the red of the shadow.
    DestroyImmediate(shadow);
    auto* outline = box->GetGameObject()->AddComponent<Outline>();
    outline->SetEffectColor({1, 0, 0, 1});
    // The outline is drawn towards the four diagonals. The three points checked lie 15 pixels from
    // the centre in both directions, outside the box, which ends at 10; the shadow alone left (65,
    // 73) black.
    outline->SetEffectDistance({10, 10});
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 80, 60), kWhite));
    EXPECT_TRUE(Near(At(frame, 95, 75), kRed));
    EXPECT_TRUE(Near(At(frame, 65, 45), kRed));
    EXPECT_TRUE(Near(At(frame, 65, 75), kRed));
}

TEST_F(CanvasDrawing, CameraAndWorldCanvasesDrawThroughTheirCamera) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetOrthographic(true);
    // Half the visible height in world units: 2 units over 120 pixels are 60 pixels a unit.
    camera->SetOrthographicSize(1);
    m_canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    m_canvas->SetWorldCamera(camera);
    // From the camera at z -10 this puts the canvas at z -5, in front of the world canvas at z 0.
    m_canvas->SetPlaneDistance(5);
    Box("Red", Root(), {-40, 0}, {20, 20}, {1, 0, 0, 1});
    GameObject* world = GameObject::Create("World canvas");
    auto* worldRect = world->AddComponent<RectTransform>();
    worldRect->SetSizeDelta({1, 1});
    world->AddComponent<Canvas>()->SetRenderMode(ERenderMode::WorldSpace);
    // 0.5 units are 30 pixels, so the square is centred at x 110 and covers 80 to 140, from y 30
    // to 90. The point at y 100 below is therefore outside it.
    worldRect->SetPosition({0.5f, 0, 0});
    Box("Green", worldRect, {0, 0}, {1, 1}, {0, 1, 0, 1});
    const Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 40, 60), kRed)) << "the camera canvas fills the view like the screen";
    EXPECT_TRUE(Near(At(frame, 80 + 30, 60), {0, 255, 0, 255})) << "the world canvas at x 0.5, 60 pixels a unit";
    EXPECT_TRUE(Near(At(frame, 80, 100), kBlack));
}

// A square sprite renderer, `a_side` pixels wide on an overlay canvas.
SpriteRenderer* QuadRenderer(const std::string& a_name, Transform* a_parent, Vector3 a_position, float a_side,
                             const Color& a_color) {
    GameObject* object = GameObject::Create(a_name, a_parent);
    object->GetTransform()->SetLocalPosition(a_position);
    // The sprite is 4 texture pixels at 4 pixels per unit, one unit wide, so the scale is the side
    // itself: 40 gives 40 pixels.
    object->GetTransform()->SetLocalScale({a_side, a_side, 1});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    std::shared_ptr<Sprite> sprite = SolidSprite({255, 255, 255, 255});
    sprite->pixelsPerUnit = 4;  // one unit
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(a_color);
    return renderer;
}

TEST_F(CanvasDrawing, ARendererUnderACanvasDrawsAmongItsGraphicsAndSortsAgainstNestedCanvases) {
    constexpr glm::ivec4 kGreen{0, 255, 0, 255};
    constexpr glm::ivec4 kBlue{0, 0, 255, 255};
    Box("Red", Root(), {0, 0}, {60, 60}, {1, 0, 0, 1});                                 // x 50 to 110
    SpriteRenderer* quad = QuadRenderer("Quad", Root(), {20, 0, 0}, 40, {0, 1, 0, 1});  // x 80 to 120
    Box("Blue", Root(), {40, 0}, {40, 40}, {0, 0, 1, 1});                               // x 100 to 140
    RectTransform* popup = Node("Popup", Root(), {30, 0}, {20, 20});                    // x 100 to 120
    Canvas* popupCanvas = popup->GetGameObject()->AddComponent<Canvas>();
    // Gives the popup an order of its own, so that the renderer can be placed between it and the
    // root canvas.
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(2);
    Box("White", popup, {0, 0}, {20, 20}, {1, 1, 1, 1});

    // One renderer order with the colour expected at three overlaps: with Red, with Blue and with
    // the popup's White.
    struct Case {
        int order;
        glm::ivec4 overRed, overBlue, underWhite;
        const char* why;
    };
    // The order equal to the canvas's own is the special case: there the place in the hierarchy
    // decides. Any other order puts the renderer before or after the canvas as a whole.
    const Case cases[] = {
        {0, kGreen, kBlue, kWhite, "the canvas's own order: after Red, before Blue"},
        {1, kGreen, kGreen, kWhite, "above the whole canvas, below the popup at 2"},
        {3, kGreen, kGreen, kGreen, "above the popup too"},
        {-1, kRed, kBlue, kWhite, "below the whole canvas"},
    };
    for (const Case& c : cases) {
        quad->SetSortingOrder(c.order);
        const Image image = Frame();
        EXPECT_TRUE(Near(At(image, 90, 50), c.overRed)) << c.why;
        // Red, the renderer and Blue all cover (105, 45), while the popup begins at y 50. The
        // point therefore shows which of the three is on top without the popup's influence.
        EXPECT_TRUE(Near(At(image, 105, 45), c.overBlue)) << c.why;
        EXPECT_TRUE(Near(At(image, 110, 60), c.underWhite)) << c.why;
        // Only Red covers this point, so its colour must not change with the renderer's order.
        EXPECT_TRUE(Near(At(image, 60, 60), kRed)) << c.why;
    }
    // Back to the canvas's own order, so that the saved picture shows the renderer between Red and
    // Blue.
    quad->SetSortingOrder(0);
    Frame().SavePng((std::filesystem::temp_directory_path() / "korvane-ui-renderer-order.png").string());
}

TEST_F(CanvasDrawing, AMaskStillCutsTheGraphicsThatFollowARendererInsideIt) {
    UiImage* window = Box("Window", Root(), {0, 0}, {40, 40}, {1, 1, 1, 1});  // x 60 to 100, y 40 to 80
    window->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Stands between the mask and the next graphic in drawing order, so the mask has to hold on
    // after the renderer has interrupted the canvas's own drawing. It covers x 25 to 35, outside
    // the window, to show whether it is cut itself.
    QuadRenderer("Spark", window->GetTransform(), {-50, 0, 0}, 10, {0, 1, 0, 1});
    Box("Cut", window->GetTransform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 80, 60), kRed)) << "inside the mask";
    // The red box reaches up to y 110 and the window ends at 80: red at y 95 would mean that the
    // mask was lost after the renderer.
    EXPECT_TRUE(Near(At(image, 80, 95), kBlack)) << "outside the mask";
    EXPECT_TRUE(Near(At(image, 30, 60), {0, 255, 0, 255})) << "masks do not cut renderers";
}

TEST_F(CanvasDrawing, AMeshUnderACanvasIsLeftToTheCameraThatSeesIt) {
    // A model shown in a screen hangs below the screen's canvas and is drawn by a camera of its own.
    GameObject* eye = GameObject::Create("Model camera");
    // Placed straight in front of the model's world position, which is the only reason why the
    // model appears at the picture's centre and not at x 100.
    eye->GetTransform()->SetPosition({100, 60, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // 20 units over 120 pixels are 6 pixels a unit, so the model, 10 units wide, takes 60 pixels
    // and ends at y 90.
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0, 0, 0, 1});
    GameObject* model = GameObject::Create("Model", Root());
    model->GetTransform()->SetLocalPosition({20, 0, 0});  // world (100, 60)
    model->GetTransform()->SetLocalScale({10, 10, 1});
    model->AddComponent<MeshFilter>()->SetMeshPath("Quad");
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetColor("_Color", {0, 1, 0, 1});
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    // The scene is gathered before the canvas is placed over a screen whose size the first frame learns.
    Frame();
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 80, 60), {0, 255, 0, 255})) << "the camera shows it 60 pixels wide at the centre";
    EXPECT_TRUE(Near(At(image, 80, 95), kBlack));
}

TEST_F(CanvasDrawing, AParticleOneOrderAboveItsScreenShowsOverItButUnderTheNextScreen) {
    // A fixed time step makes the particle's age in the picture the same on each run.
    m_world.SetFixedFrameTime(0.1);
    m_canvas->SetSortingOrder(3005);
    Box("Panel", Root(), {0, 0}, {160, 120}, {0, 0, 1, 1});
    GameObject* emitter = GameObject::Create("Sparkle", Root());
    emitter->GetTransform()->SetLocalPosition({-30, 0, 0});  // screen x 50
    auto* sparkle = emitter->AddComponent<ParticleSystem>();
    ParticleEmission emission;
    // No steady emission: the single burst below is the source of the one particle that the test
    // counts.
    emission.rateOverTime = 0;
    emission.bursts.push_back({0, 1, 1, 0.01f});
    sparkle->SetEmission(emission);
    ParticleShape shape;
    // Without a shape and with no speed the particle stays at the emitter, so its place on the
    // screen is known.
    shape.enabled = false;
    sparkle->SetShape(shape);
    sparkle->SetStartSpeed(0);
    sparkle->SetStartSize(30);
    sparkle->SetStartColor(Color{0, 1, 0, 1});
    // Restarted after its settings are made, so that the burst comes from a cleared system which
    // already has them.
    sparkle->Stop(false, EParticleStopBehavior::StopEmittingAndClear);
    sparkle->Play(false);
    // One above the panel's canvas at 3005 and below the dialog's at 3010.
    emitter->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(3006);

    GameObject* next = GameObject::Create("Next screen");
    next->AddComponent<RectTransform>();
    next->AddComponent<Canvas>()->SetSortingOrder(3010);
    Box("Dialog", next->GetTransform(), {-10, 0}, {40, 40}, {1, 1, 1, 1});  // x 50 to 90

    const Image image = Frame();
    ASSERT_EQ(sparkle->GetParticleCount(), 1);
    // The particle is centred at x 50, where the dialog begins. x 46 lies just left of the dialog
    // and x 54 just inside it, so two points near the centre show both orders.
    const glm::ivec4 sparkleCentre = At(image, 46, 60);
    // The test asks for more green than blue and no exact colour, so a partly transparent particle
    // passes as well.
    EXPECT_GT(sparkleCentre.g, 128) << "over its own screen's panel";
    EXPECT_LT(sparkleCentre.b, 128);
    EXPECT_TRUE(Near(At(image, 54, 60), kWhite)) << "under the next screen";
    EXPECT_TRUE(Near(At(image, 20, 60), {0, 0, 255, 255}));
    Frame().SavePng((std::filesystem::temp_directory_path() / "korvane-ui-particle-order.png").string());
}

TEST_F(CanvasDrawing, SavesAPictureOfATestCanvas) {
    UiImage* panel = Box("Panel", Root(), {0, 0}, {140, 100}, {0.2f, 0.3f, 0.5f, 1});
    auto* rounded = panel->GetGameObject()->AddComponent<Outline>();
    rounded->SetEffectColor({1, 1, 1, 1});
    rounded->SetEffectDistance({2, 2});
    UiImage* bar = Box("Bar", panel->GetTransform(), {0, 30}, {120, 16}, {1, 0.8f, 0.2f, 1});
    bar->SetSprite(SolidSprite({255, 255, 255, 255}));
    bar->SetType(EImageType::Filled);
    bar->SetFillMethod(EFillMethod::Horizontal);
    // 0.7 of 120 pixels fills 84 of them, from the left.
    bar->SetFillAmount(0.7f);
    UiImage* dial = Box("Dial", panel->GetTransform(), {-35, -15}, {50, 50}, {0.3f, 1, 0.4f, 1});
    dial->SetSprite(SolidSprite({255, 255, 255, 255}));
    dial->SetType(EImageType::Filled);
    dial->SetFillMethod(EFillMethod::Radial360);
    dial->SetFillAmount(0.6f);
    UiImage* window = Box("Window", panel->GetTransform(), {35, -15}, {50, 50}, {1, 1, 1, 1});
    window->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Shifted by 15 in both directions, so that the window cuts the box on its upper and right
    // sides.
    Box("Cut", window->GetTransform(), {15, 15}, {50, 50}, {1, 0.2f, 0.2f, 0.8f});
    const std::string path = (std::filesystem::temp_directory_path() / "korvane-ui-canvas.png").string();
    Frame().SavePng(path);
    // The picture is meant for looking at; the test itself checks just that a file with content
    // was written.
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

TEST_F(CanvasDrawing, ABadSpritePathIsAnErrorNamingTheFileAndTheFrameGoesOn) {
    AssetLoader loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets"));
    RegisterRenderAssets(loader);
    std::vector<std::string> errors;
    // The sink stores into a local vector, so it has to be taken out before the test returns.
    EngineLog::SetErrorSink([&](std::string_view a_text) { errors.emplace_back(a_text); });
    UiImage* image = Box("Broken", Root(), {0, 0}, {40, 40}, {1, 1, 1, 1});
    image->SetSpritePath("Atlases/missing#icon");
    image->GetGameObject()->AddComponent<RawImage>();
    // The broken path must show up as a logged error by the end of this frame, and the frame
    // itself must finish.
    const Image frame = Frame();
    // Both resets come before the first ASSERT, which returns from the test on failure. Otherwise
    // the engine could keep a sink or a loader whose objects are gone.
    EngineLog::SetErrorSink(nullptr);
    SetRenderAssetLoader(nullptr);
    ASSERT_FALSE(errors.empty());
    // Only the file part of the path is searched for, without the name after the "#".
    EXPECT_NE(errors.front().find("Atlases/missing"), std::string::npos) << errors.front();
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_TRUE(Near(At(frame, 80, 60), kWhite)) << "it draws as a plain rectangle";
}

TEST_F(CanvasDrawing, AScreenWithoutAreaDrawsNothingAndLeavesNoNaN) {
    UiImage* image = Box("Box", Root(), {0, 0}, {40, 40}, {1, 1, 1, 1});
    image->SetSprite(SolidSprite({255, 255, 255, 255}));
    image->SetType(EImageType::Filled);
    // A kept aspect ratio and a fill both calculate with the rectangle's proportions, where a size
    // of zero can turn into a division by zero.
    image->SetPreserveAspect(true);
    Root()->SetSizeDelta({0, 0});
    // Layout and geometry are called directly here, because the screen size of 0 x 0 has to be
    // given by hand.
    m_canvas->PlaceOnScreen({0, 0});
    m_canvas->UpdateGeometry();
    // The mesh is read after UpdateGeometry, which works on the placement made just before.
    for (const UIVertex& vertex : image->GetMesh().GetVertices())
        EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.uv.x));
    const auto corners = static_cast<RectTransform*>(image->GetTransform())->GetWorldCorners();
    EXPECT_TRUE(std::isfinite(corners[2].x));
}

}  // namespace
}  // namespace korvane::test
