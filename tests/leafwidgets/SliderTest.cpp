/*
 * Checks the progress bar and the sliding switch through drawn pixels, simulated clicks and frame
 * counts. The fixture writes a striped texture and a template holding both widgets, then loads
 * them as one screen. The bar tests set progress and compare the drawn frame with the stripes,
 * which shows whether the picture is cropped or squeezed. The switch tests click or call the
 * button and step frames, because its value moves by 0.1 a frame until it rests at 0 or 1.
 */
#include "LeafWidgetFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/GuiSlider.h"
#include "ui/widgets/GuiSliderButton.h"

namespace korvane {
namespace {

/// Four bands 16 pixels wide: red, green, blue, white.
Image Stripes() {
    Image image(64, 1);
    const glm::u8vec4 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // The integer division picks the band: x 0 to 15 gives 0, x 16 gives 1 and x 63 gives 3.
    for (int x = 0; x < 64; ++x)
        image.SetPixel(x, 0, colours[x / 16]);
    return image;
}

class SliderTest : public test::LeafWidgetTest {
protected:
    // The fill's own image is fully transparent, so the colours seen in the bar come from the
    // cropping picture under it. The knob takes no raycasts, so it cannot catch a press meant for
    // the switch. All files must be registered before Load.
    SliderTest() {
        files["Textures/stripes.png"] = test::PngBytes(Stripes());
        // A bar 80 x 20 in the middle of the screen whose fill carries the cropping picture, and a
        // switch 40 x 20 below it whose handle travels across a track of 40.
        files["UI/Sliders.template"] = R"({"root": {"name": "Sliders",
          "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, {"type": "GuiObject"}],
          "children": [
            {"name": "Bar", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, 20], "anchoredPosition": [0, 20]}},
                {"type": "Slider", "fields": {"fillRect": {"ref": "fill"}, "interactable": false}},
                {"type": "GuiSlider", "fields": {"m_nID": 1}}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform", "id": "fill", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image", "fields": {"color": [0, 0, 0, 0]}}],
               "children": [{"name": "Blood", "components": [
                  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                  {"type": "BloodImage", "fields": {"texture": "Textures/stripes"}}]}]}]},
            {"name": "Switch", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 20], "anchoredPosition": [0, -30]}},
                {"type": "Image", "id": "bg"},
                {"type": "GuiSliderButton", "id": "switch", "fields": {"BgImg": {"ref": "bg"}, "handleImg": {"ref": "knob"},
                  "handleParent": {"ref": "track"}, "handle": {"ref": "handle"}, "lucency": true, "color": [0.5, 0.5, 0.5, 1],
                  "BgHighlightedSprite": "Textures/stripes", "BgPressedSprite": "Textures/stripes",
                  "handleHighlightedSprite": "Textures/stripes", "handlePressedSprite": "Textures/stripes"}}],
             "children": [{"name": "Track", "components": [{"type": "RectTransform", "id": "track", "fields": {"sizeDelta": [-20, 0]}}],
               "children": [{"name": "Handle", "components": [{"type": "RectTransform", "id": "handle", "fields": {"sizeDelta": [10, 10]}},
                  {"type": "Image", "id": "knob", "fields": {"raycastTarget": false}}]}]}]}]}})";
        screen = Load("UI/Sliders");
    }

    // The switch has no id in the template, so it is found by name and not with GetControl. The
    // screen must have loaded, as nothing here is checked for null.
    GuiSliderButton* Switch() const {
        return screen->GetGameObject()
            ->GetTransform()
            ->Find("Switch")
            ->GetGameObject()
            ->GetComponent<GuiSliderButton>();
    }

    GuiObject* screen = nullptr;
};

TEST_F(SliderTest, TheBarIsCutToTheFilledShareNotSqueezed) {
    ASSERT_NE(screen, nullptr);
    auto* slider = dynamic_cast<GuiSlider*>(screen->GetControl(1));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->GetBlood(), nullptr);
    // Starts outside the values used below, so a callback that never runs is noticed.
    float reported = -1;
    slider->SetOnValueChange([&reported](float a_value) { reported = a_value; });

    // A quarter of the 64 texels is 16, exactly the red band, and a quarter of the 80 pixel bar is
    // x 40 to 60. A squeezed picture would give each band 5 pixels there, so x 57 would be white
    // instead of red.
    slider->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(reported, 0.25f);
    const Image frame = Frame();
    EXPECT_EQ(slider->GetBlood()->GetUvRect(), (Rect{0, 0, 0.25f, 1}));
    EXPECT_EQ(slider->GetBlood()->GetBloodSlider(), slider->GetSlider());
    // The bar spans x 40..120 at y 70..90; a quarter of it is filled, all from the red band.
    for (int x : {43, 50, 57})
        EXPECT_EQ(test::At(frame, x, 80), glm::ivec4(255, 0, 0, 255)) << x;
    EXPECT_EQ(test::At(frame, 70, 80), glm::ivec4(0, 0, 0, 255)) << "beyond the fill nothing is drawn";

    // With the whole texture over 80 pixels each band is 20 wide: x 45 falls in the first, 40 to
    // 60, and x 115 in the last, 100 to 120.
    slider->SetProgress(1.0f);
    const Image full = Frame();
    EXPECT_EQ(test::At(full, 45, 80), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(test::At(full, 115, 80), glm::ivec4(255, 255, 255, 255)) << "the whole texture across the bar";

    // The maximum goes up before the minimum, so the range is not empty on its way to 1..2.
    slider->SetMaxValue(2.0f);
    slider->SetMinValue(1.0f);
    EXPECT_FLOAT_EQ(slider->GetMaxValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->GetMinValue(), 1.0f);
    // The template switches interaction off, so this is a real change.
    slider->SetInteractable(true);
    EXPECT_TRUE(slider->GetInteractable());
}

TEST_F(SliderTest, ASliderWidgetWithoutItsPartsRefusesToInitialise) {
    ASSERT_NE(screen, nullptr);
    // Built by hand, because the template's bar has all its parts. Initialize is called directly
    // to read its result.
    GameObject* bare = GameObject::Create("Bare", screen->GetGameObject()->GetTransform());
    bare->AddComponent<RectTransform>();
    auto* widget = bare->AddComponent<GuiSlider>();
    EXPECT_FALSE(widget->Initialize(screen)) << "no slider";
    // A widget that failed to initialise must still take calls: progress reads as 0 and setting it
    // is harmless.
    EXPECT_FLOAT_EQ(widget->GetProgress(), 0.0f);
    widget->SetProgress(3);  // changes nothing, and does not fail

    // This object does have a Slider, but nothing has set its fillRect, so the search for the
    // cropping picture finds nothing.
    GameObject* noFill = GameObject::Create("NoFill", screen->GetGameObject()->GetTransform());
    noFill->AddComponent<RectTransform>();
    noFill->AddComponent<Slider>();
    EXPECT_FALSE(noFill->AddComponent<GuiSlider>()->Initialize(screen)) << "no image under a fill";
}

TEST_F(SliderTest, AClickSlidesTheSwitchAcrossInTenFramesAndReportsOnce) {
    ASSERT_NE(screen, nullptr);
    GuiSliderButton* button = Switch();
    ASSERT_NE(button, nullptr);
    Step();
    EXPECT_FLOAT_EQ(button->handleParentWidth, 20.0f) << "the switch's 40 and the track's -20";
    int changes = 0;
    button->GetOnChange().AddListener([&changes] { ++changes; });

    // The switch spans x 60..100 at y 20..40. Down and up are each a frame; the move starts on the up.
    Pointer(EInputEvent::PointerDown, {80, 30});
    // While pressed, the background goes to alpha 0.9 and the handle to 0.95. The red of 0.5 shows
    // that the template's colour is kept and alpha alone changes. Releasing brings the background
    // back to 1.
    EXPECT_NEAR(button->BgImg->GetColor().a, 0.9f, 1e-6f);
    EXPECT_NEAR(button->handleImg->GetColor().a, 0.95f, 1e-6f);
    EXPECT_FLOAT_EQ(button->BgImg->GetColor().r, 0.5f);
    Pointer(EInputEvent::PointerUp, {80, 30});
    EXPECT_FLOAT_EQ(button->BgImg->GetColor().a, 1.0f);
    ASSERT_TRUE(button->isMove);
    EXPECT_FLOAT_EQ(button->value, 0.1f) << "the click's own frame makes the first step";

    // Starts at 1 because the frame of the release has already made a step. The limit of 20 ends
    // the loop if the switch never arrives.
    int frames = 1;
    while (button->isMove && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 10) << "0.1 a frame, counting the frame of the click";
    // Compared exactly and not with a tolerance: adding 0.1f ten times overshoots 1 slightly, so
    // this holds only if the value is set to the end when it gets there.
    EXPECT_EQ(button->value, 1.0f) << "set to exactly 1, not 1.0000001";
    EXPECT_EQ(button->nowState, handlerState::right);
    EXPECT_EQ(changes, 1);
    // At value 1 the handle's x equals handleParentWidth, 20.
    EXPECT_EQ(button->handle->GetAnchoredPosition().x, 20.0f);
    Step(3);
    EXPECT_EQ(changes, 1) << "no further reports at rest";

    // Called directly, without a pointer. Twelve frames are more than the ten a crossing takes, so
    // the switch is at rest again, back at exactly 0 with a second report.
    button->OnClick();
    Step(12);
    EXPECT_EQ(button->value, 0.0f);
    EXPECT_EQ(button->nowState, handlerState::left);
    EXPECT_EQ(changes, 2);
}

TEST_F(SliderTest, TheSwitchStateTakesItsEndsSprites) {
    ASSERT_NE(screen, nullptr);
    GuiSliderButton* button = Switch();
    // The template gives both ends the same sprite, which could not tell them apart. The picture
    // is added after the screen has loaded, so it has to be found when the state changes.
    files["Textures/pressed.png"] = test::PngBytes(Image(2, 2, {9, 9, 9, 255}));
    button->BgPressedSprite = "Textures/pressed";
    button->handlePressedSprite = "Textures/pressed";
    // State 1 takes the pressed sprites and jumps to value 1 at once, with no frames run. State 0
    // takes the highlighted sprites, still the template's stripes.
    button->changeState(1);
    EXPECT_EQ(button->BgImg->GetSpritePath(), "Textures/pressed");
    EXPECT_EQ(button->handleImg->GetSpritePath(), "Textures/pressed");
    EXPECT_EQ(button->value, 1.0f);
    button->changeState(0);
    EXPECT_EQ(button->BgImg->GetSpritePath(), "Textures/stripes");
    EXPECT_EQ(button->nowState, handlerState::left);

    // The switch rests on the left at 0, so the step goes up: 0 + 0.1 = 0.1. Nothing is stepped
    // here; the call itself makes the move.
    button->StartMove();
    EXPECT_FLOAT_EQ(button->value, 0.1f) << "one step, no limit check";
    // Not being in motion, the switch keeps its 0.1 and is not pulled to either end.
    button->limitValue();
    EXPECT_FLOAT_EQ(button->value, 0.1f) << "the limit acts only while moving";
}

}  // namespace
}  // namespace korvane
