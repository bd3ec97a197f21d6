/*
 * Drives the leaf widgets of one screen, loaded from template files in memory, and checks what
 * taps, drags and setters do to them. The fixture brings up the GuiManager, a scene and the
 * screen, and widgets are then taken by control number: 1 is the button, 2 the image, 3 a button
 * without its component, 4 the round button and 5 the raw image. Pointer events go through the
 * raycaster, so a result depends on where a widget lies as well as on its code.
 */
#include <string>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VertexHelper.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/CircularImage.h"
#include "ui/widgets/GuiButton.h"
#include "ui/widgets/GuiCircularButton.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiImage.h"
#include "ui/widgets/GuiRawImage.h"

namespace korvane {
namespace {

// The screen drawn on the 160 x 120 test screen, driven by pointer input through the raycaster:
// the button's centre is at (80, 80) and the image's at (80, 30).
class LeafWidgetTest : public test::UiTest {
protected:
    LeafWidgetTest() : loader(std::make_unique<test::MemoryFiles>(test::GuiFiles())) {
        // The types come first, since the templates name components by type. Then the loader is
        // attached, and only after that does the manager create a scene and load the screen.
        RegisterGuiTypes();
        TypeOf<Camera>();
        TypeOf<Light>();
        loader.AttachToWorld();
        scene = GuiManager::Get()->CreateGuiScene("Main");
        screen = scene->LoadGuiObject("Buttons", "UI/Buttons");
        screen->Show(false, nullptr);
        screen->SetOpenOrder(1);
        button = ToButton(screen->GetControl(1));
        image = ToImage(screen->GetControl(2));
        Frame();
    }
    // A destructor's body runs before the members are destroyed, so the manager goes while the
    // loader and the scene still exist.
    ~LeafWidgetTest() override { GuiManager::Destroy(); }

    float ScaleX() const { return button->GetTransform()->GetLocalScale().x; }

    AssetLoader loader;
    std::shared_ptr<GuiScene> scene;
    GuiObject* screen = nullptr;
    GuiButton* button = nullptr;
    GuiImage* image = nullptr;
};

TEST_F(LeafWidgetTest, CastsNameTheWidgetsClass) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(image, nullptr);
    // A cast gives null for a widget of another class, and for null itself, so callers have to
    // check the result.
    EXPECT_EQ(ToImage(button), nullptr);
    EXPECT_EQ(ToButton(image), nullptr);
    EXPECT_EQ(ToButton(nullptr), nullptr);
}

TEST_F(LeafWidgetTest, APressShrinksTheCurrentScaleAndAReleaseRestoresTheRestScale) {
    int clicks = 0;
    button->SetOnClick([&](GuiControl* a_control) {
        EXPECT_EQ(a_control, button);
        ++clicks;
    });
    // The factor applies to the scale of the moment, so two fingers give 0.95 * 0.95 = 0.9025. A
    // release does not divide it out but sets the rest scale, so the first finger up restores 1
    // while the other is still down. Both releases count as clicks.
    Pointer(EInputEvent::PointerDown, {80, 80}, 0);
    EXPECT_FLOAT_EQ(ScaleX(), 0.95f);
    Pointer(EInputEvent::PointerDown, {82, 80}, 1);
    EXPECT_FLOAT_EQ(ScaleX(), 0.95f * 0.95f) << "a second finger shrinks it again";
    Pointer(EInputEvent::PointerUp, {82, 80}, 1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    Pointer(EInputEvent::PointerUp, {80, 80}, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->GetPress().isPointerDown);
}

TEST_F(LeafWidgetTest, ADisabledButtonTakesNoClick) {
    int clicks = 0;
    button->SetOnClick([&](GuiControl*) { ++clicks; });
    button->SetInteractable(false);
    Pointer(EInputEvent::PointerDown, {80, 80});
    Pointer(EInputEvent::PointerUp, {80, 80});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    int listened = 0;
    // The same callback object is added twice and runs once. The tap also reaches the SetOnClick
    // handler, so the two ways of listening work side by side.
    const Callback<void()> listener = [&] { ++listened; };
    button->AddListener(listener);
    button->AddListener(listener);
    Pointer(EInputEvent::PointerDown, {80, 80});
    Pointer(EInputEvent::PointerUp, {80, 80});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listened, 1) << "a listener is never registered twice";
}

TEST_F(LeafWidgetTest, AnImageTellsATapFromADrag) {
    int clicks = 0;
    std::vector<std::pair<float, float>> drags;
    image->SetOnClick([&](GuiControl*) { ++clicks; });
    image->SetOnDragCallBack([&](float a_dx, float a_dy) { drags.emplace_back(a_dx, a_dy); });
    Pointer(EInputEvent::PointerDown, {80, 30});
    Pointer(EInputEvent::PointerUp, {80, 30});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drags.empty());

    // The callback gets the step since the previous position, not the distance from the press:
    // (70, 30) to (82, 30) is (12, 0), then on to (85, 34) is (3, 4).
    Pointer(EInputEvent::PointerDown, {70, 30});
    Pointer(EInputEvent::PointerMove, {82, 30});
    Pointer(EInputEvent::PointerMove, {85, 34});
    Pointer(EInputEvent::PointerUp, {85, 34});
    EXPECT_EQ(drags, (std::vector<std::pair<float, float>>{{12, 0}, {3, 4}}));
    EXPECT_EQ(clicks, 1) << "a drag cancels the click";
}

// The image's drags start at the first pixel moved, past the event system's threshold of 10; a button
// on the image keeps the threshold, so a tap on it with a finger that wobbles is still a tap.
TEST_F(LeafWidgetTest, AnImageDragsFromItsFirstPixelAndAButtonOnItStillTaps) {
    int clicks = 0;
    std::vector<std::pair<float, float>> drags;
    image->SetOnClick([&](GuiControl*) { ++clicks; });
    image->SetOnDragCallBack([&](float a_dx, float a_dy) { drags.emplace_back(a_dx, a_dy); });
    Pointer(EInputEvent::PointerDown, {70, 30});
    Pointer(EInputEvent::PointerMove, {73, 30});
    Pointer(EInputEvent::PointerUp, {73, 30});
    EXPECT_EQ(drags, (std::vector<std::pair<float, float>>{{3, 0}}));
    EXPECT_EQ(clicks, 0) << "a drag cancels the click";

    // The knob is centred 20 right of the image's centre, at (100, 30), and takes the press before
    // the image behind it. The wobble of (3, 1) is about 3.2 pixels, under the threshold of 10.
    GameObject* knob = GameObject::Create("Knob", image->GetTransform());
    auto* rect = knob->AddComponent<RectTransform>();
    rect->SetSizeDelta({20, 20});
    rect->SetAnchoredPosition({20, 0});
    knob->AddComponent<UiImage>();
    int taps = 0;
    knob->AddComponent<Button>()->GetOnClick().AddListener([&] { ++taps; });
    Frame();
    Pointer(EInputEvent::PointerDown, {100, 30});
    Pointer(EInputEvent::PointerMove, {103, 31});
    Pointer(EInputEvent::PointerUp, {103, 31});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(drags.size(), 1u) << "the image does not drag from a press on its button";
}

TEST_F(LeafWidgetTest, ASecondFingerTakesTheImageOver) {
    int clicks = 0;
    std::vector<std::pair<float, float>> drags;
    image->SetOnClick([&](GuiControl*) { ++clicks; });
    image->SetOnDragCallBack([&](float a_dx, float a_dy) { drags.emplace_back(a_dx, a_dy); });
    Pointer(EInputEvent::PointerDown, {70, 30}, 0);
    // The later press owns the image from here on. The first finger's move and release count for
    // nothing, and the click comes from the second finger's release.
    Pointer(EInputEvent::PointerDown, {90, 30}, 1);
    Pointer(EInputEvent::PointerMove, {50, 30}, 0);
    Pointer(EInputEvent::PointerUp, {50, 30}, 0);
    EXPECT_TRUE(drags.empty()) << "the first finger's drag is ignored";
    EXPECT_EQ(clicks, 0);
    Pointer(EInputEvent::PointerUp, {90, 30}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LeafWidgetTest, AWidgetMissingItsComponentFailsToInitialiseAndRaisesWhenUsed) {
    GuiButton* broken = ToButton(screen->GetControl(3));
    ASSERT_NE(broken, nullptr) << "it stays registered with its screen";
    // These two setters need the component and throw without it, whereas SetColor further down
    // returns quietly.
    EXPECT_THROW(broken->SetInteractable(true), std::runtime_error);
    EXPECT_THROW(broken->SetSprite("Sprites/none", false), std::runtime_error);
    broken->SetColor(1, 0, 0, 1);
}

TEST_F(LeafWidgetTest, ColoursThatDoNotParseChangeNothing) {
    // The alpha argument wins over the one in the text: hex 80 would be about 0.5, but the result
    // is 1. A text that does not parse leaves the alpha alone too.
    button->SetColor("#FF000080", 1.0f);
    EXPECT_EQ(button->GetImage()->GetColor(), (Color{1, 0, 0, 1}));
    button->SetColor("not a colour", 0.5f);
    EXPECT_EQ(button->GetImage()->GetColor(), (Color{1, 0, 0, 1}));
    button->DisableMake();
    EXPECT_EQ(button->GetImage()->GetColor(), (Color{1, 1, 1, 0}));
    EXPECT_FALSE(button->GetButton()->GetEnabled());
}

TEST_F(LeafWidgetTest, ARoundButtonTakesTapsOnlyInsideItsRadius) {
    GuiCircularButton* round = ToCircularButton(screen->GetControl(4));
    ASSERT_NE(round, nullptr);
    // The round button is a class of its own to the casts, so code looking for a GuiButton does
    // not find it.
    EXPECT_EQ(ToButton(round), nullptr);
    int clicks = 0;
    round->SetOnClick([&](GuiControl*) { ++clicks; });
    // The round button's centre is at (25, 80); (42, 97) is inside its square but 24 from the centre.
    Pointer(EInputEvent::PointerDown, {42, 97});
    Pointer(EInputEvent::PointerUp, {42, 97});
    EXPECT_EQ(clicks, 0);
    Pointer(EInputEvent::PointerDown, {30, 88});
    Pointer(EInputEvent::PointerUp, {30, 88});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LeafWidgetTest, ACircularImageIsARingOfItsSegmentsAroundTheCentre) {
    CircularImage* disc = ToCircularButton(screen->GetControl(4))->GetImage();
    struct Case {
        int segment;
        int vertices;
        int indices;
    };
    // A disc of n segments has n rim vertices plus the centre, and three indices per segment, so 4
    // gives 5 and 12. With 0 segments only the centre is left and there is no triangle.
    for (const Case& c : {Case{4, 5, 12}, Case{0, 1, 0}, Case{20, 21, 60}}) {
        disc->segment = c.segment;
        // segment is a plain field, so the mesh is marked dirty by hand before GetMesh is asked
        // for the new shape.
        disc->SetVerticesDirty();
        const VertexHelper& mesh = disc->GetMesh();
        EXPECT_EQ(mesh.GetCurrentVertCount(), c.vertices) << c.segment;
        EXPECT_EQ(mesh.GetCurrentIndexCount(), c.indices) << c.segment;
    }
    disc->segment = 4;
    disc->SetVerticesDirty();
    const VertexHelper& mesh = disc->GetMesh();
    // From the top, clockwise; the last triangle closes back to the first vertex.
    EXPECT_NEAR(mesh.GetVertices()[0].position.y, 15.0f, 1e-5);
    EXPECT_NEAR(mesh.GetVertices()[1].position.x, 15.0f, 1e-5);
    // The centre comes last, so with 4 segments it is vertex 4. Indices 9 to 11 are the fourth
    // triangle: the last rim vertex, the first one and the centre.
    EXPECT_EQ(mesh.GetIndices()[9], 3u);
    EXPECT_EQ(mesh.GetIndices()[10], 0u);
    EXPECT_EQ(mesh.GetIndices()[11], 4u);
}

TEST_F(LeafWidgetTest, ASceneTextureIsMadeOnceAtTheScreensSize) {
    GuiRawImage* view = ToRawImage(screen->GetControl(5));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTexture(), nullptr);
    view->SetSceneTexture();
    // Holding the texture here keeps it alive, so the later comparison cannot be met by a new
    // texture at a reused address.
    const std::shared_ptr<Texture> target = view->GetTexture();
    ASSERT_NE(std::dynamic_pointer_cast<RenderTexture>(target), nullptr);
    EXPECT_EQ(target->GetWidth(), 160);
    EXPECT_EQ(target->GetHeight(), 120);
    view->SetSceneTexture();
    EXPECT_EQ(view->GetTexture(), target);
    Frame();
}

}  // namespace
}  // namespace korvane
