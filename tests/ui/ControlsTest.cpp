/*
 * Drives sliders, toggles and scroll bars through their setters and through simulated pointer
 * events, then reads back values, anchors and the calls their listeners heard. The tests build
 * small trees of rectangles under Root() and use Frame() to have them drawn before pointers are
 * sent. Pointer positions are screen pixels while rectangles are placed from the canvas centre, so
 * adding (80, 60) turns a canvas position into a pointer position. Listeners append to local
 * vectors, which lets a test check the order and number of notifications as well as the final
 * state. Two tests destroy objects from inside a listener, while the call that notified it is
 * still running.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace korvane::test {
namespace {

/// Sliders, scroll bars and toggles under real pointer input on the 160 x 120 screen, whose centre is the
/// canvas's origin.
class Controls : public UiTest {
protected:
    // A fixed step keeps the length of a frame from depending on how fast the machine runs the
    // test.
    Controls() { m_world.SetFixedFrameTime(1.0 / 60.0); }

    /// A rectangle that fills its parent.
    static RectTransform* Stretched(const std::string& a_name, Transform* a_parent) {
        // The size is what the rectangle adds to the span between its anchors, so zero together
        // with anchors at the parent's two corners gives exactly the parent's rectangle.
        RectTransform* rect = Node(a_name, a_parent, {}, {0, 0});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        return rect;
    }

    /// A 100 x 20 slider across the middle of the screen (x 30 to 130), with a fill and a 10-wide handle.
    Slider* MakeSlider() {
        UiImage* background = Box("Slider", Root(), {0, 0}, {100, 20}, {0.2f, 0.2f, 0.2f, 1});
        auto* slider = background->GetGameObject()->AddComponent<Slider>();
        RectTransform* fill = Stretched("Fill", Stretched("Fill Area", background->GetRectTransform()));
        fill->GetGameObject()->AddComponent<UiImage>();
        // The handle's x anchors coincide, so its width is the 10 given here; its y anchors span
        // the area, so a height of 0 means full height. The slider moves both x anchors to the
        // normalized value, which centres the handle there: 0.25 puts it at screen x 55.
        RectTransform* handle = Node("Handle", Stretched("Handle Area", background->GetRectTransform()), {}, {10, 0});
        handle->SetAnchorMin({0, 0});
        handle->SetAnchorMax({0, 1});
        handle->GetGameObject()->AddComponent<UiImage>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Pointers meet what the last frame drew.
        Frame();
        return slider;
    }
};

TEST_F(Controls, ASliderKeepsItsValueInBoundsAndShowsItOnFillAndHandle) {
    Slider* slider = MakeSlider();
    std::vector<float> heard;
    slider->GetOnValueChanged().AddListener([&](float a_value) { heard.push_back(a_value); });

    // `set` goes into SetValue, `value` is what GetValue must then return, and `shown` is the
    // normalized position from 0 at min to 1 at max, which the anchors must match.
    struct Case {
        float min, max;
        bool whole;
        float set, value, shown;
    };
    // Out of range input is clamped: 7 becomes 1 and -3 becomes 0. A whole-number slider rounds
    // 2.5 up to 3, shown at 3 / 10 = 0.3. In -10..10 the value 5 lies 15 / 20 = 0.75 along. The
    // last range runs backwards: 20 is clamped to 10, which is its min, so it shows at 0.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 7, 1, 1},        {0, 1, false, -3, 0, 0},
        {0, 10, true, 2.5f, 3, 0.3f},       {-10, 10, false, 5, 5, 0.75f}, {10, 0, false, 20, 10, 0},
    };
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->GetValue(), c.value) << "set " << c.set << " in " << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), c.shown) << "set " << c.set;
        EXPECT_FLOAT_EQ(slider->GetFillRect()->GetAnchorMax().x, c.shown);
        EXPECT_FLOAT_EQ(slider->GetHandleRect()->GetAnchorMin().x, c.shown);
    }
    EXPECT_FALSE(heard.empty());

    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetWholeNumbers(false);
    // The loop and the range changes above may have notified, so the record is emptied before
    // silence is tested.
    heard.clear();
    slider->SetValueWithoutNotify(0.5f);
    slider->SetValue(0.5f);
    EXPECT_TRUE(heard.empty()) << "neither a silent change nor an unchanged value is heard";

    // Right to left, the fill is anchored to the right edge and its left anchor is 1 minus the
    // normalized value, so 0.2 fills from 0.8 to 1.
    slider->SetDirection(ESliderDirection::RightToLeft);
    EXPECT_FLOAT_EQ(slider->GetFillRect()->GetAnchorMin().x, 0.5f);
    slider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(slider->GetFillRect()->GetAnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(slider->GetFillRect()->GetAnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(slider->GetHandleRect()->GetAnchorMax().x, 0.8f);
}

TEST_F(Controls, APointerSetsASliderWherePressedAndDragsItsHandleWithoutAJump) {
    Slider* slider = MakeSlider();
    slider->SetMaxValue(10);
    std::vector<float> heard;
    slider->GetOnValueChanged().AddListener([&](float a_value) { heard.push_back(a_value); });

    // The slider starts at screen x 30 and is 100 wide, so x 55 is 0.25 of the way, or 2.5 of 10.
    // The handle is still centred at x 30, so this press lands beside it and sets the value
    // directly.
    Pointer(EInputEvent::PointerDown, {55, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.5f) << "a quarter of the way along";
    Pointer(EInputEvent::PointerMove, {105, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 7.5f) << "it follows from the first movement";
    // The pointer is far off the slider and off the screen, yet the drag continues and the value
    // stops at the maximum.
    Pointer(EInputEvent::PointerMove, {500, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    Pointer(EInputEvent::PointerUp, {500, 60});
    // The exact list also shows that releasing the pointer does not notify again.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));

    // Taking the handle 3 pixels right of its centre keeps it there: no jump, then it moves with the pointer.
    slider->SetValue(5);
    Pointer(EInputEvent::PointerDown, {83, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 5.0f);
    // The 3 pixel offset is kept for the whole drag: pointer x 93 puts the handle's centre at 90,
    // which is 0.6 of the way.
    Pointer(EInputEvent::PointerMove, {93, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 6.0f);
    Pointer(EInputEvent::PointerUp, {93, 60});

    slider->SetInteractable(false);
    // If this press were accepted, it would set the value to 0.5.
    Pointer(EInputEvent::PointerDown, {35, 60});
    Pointer(EInputEvent::PointerUp, {35, 60});
    EXPECT_FLOAT_EQ(slider->GetValue(), 6.0f) << "a slider that is not interactable takes no pointer";
}

TEST_F(Controls, TogglesFlipOnAClickAndAGroupKeepsOneOn) {
    auto* group = Node("Group", Root(), {}, {160, 120})->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<UiImage*> checks;
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 3; ++i) {
        // The boxes are centred at screen x 40, 80 and 120 with y 60, which are the points tapped
        // below.
        UiImage* box = Box("Toggle" + std::to_string(i), Root(), {-40.0f + 40.0f * i, 0}, {20, 20}, {1, 1, 1, 1});
        auto* toggle = box->GetGameObject()->AddComponent<Toggle>();
        checks.push_back(Box("Check", box->GetRectTransform(), {}, {10, 10}, {0, 0, 0, 1}));
        toggle->SetGraphic(checks.back());
        // The index is captured by value because `i` changes with each pass, while `heard` is
        // shared by reference.
        toggle->GetOnValueChanged().AddListener([&heard, i](bool a_on) { heard.emplace_back(i, a_on); });
        toggles.push_back(toggle);
    }
    Frame();

    Tap({40, 60});
    EXPECT_TRUE(toggles[0]->GetIsOn());
    EXPECT_FLOAT_EQ(checks[0]->GetTint().a, 1.0f);
    EXPECT_FLOAT_EQ(checks[1]->GetTint().a, 0.0f) << "an off toggle hides its checkmark";
    Tap({40, 60});
    EXPECT_FALSE(toggles[0]->GetIsOn()) << "without a group a click turns it off again";

    // The group has already been through a frame when these toggles join, and all three are off.
    // Joining turns none of them on, or the list of calls below would hold another entry.
    for (Toggle* toggle : toggles)
        toggle->SetGroup(group);
    Tap({80, 60});
    Tap({120, 60});
    EXPECT_FALSE(toggles[1]->GetIsOn());
    EXPECT_TRUE(toggles[2]->GetIsOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    Tap({120, 60});
    EXPECT_TRUE(toggles[2]->GetIsOn()) << "the group keeps its last toggle on";
    // The toggle that loses its place is heard before the one that takes it: {1, false} comes
    // ahead of {2, true}. The last tap, which the group refused, adds nothing.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}, {1, false}, {2, true}}));

    group->SetAllowSwitchOff(true);
    Tap({120, 60});
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->GetIsOn());
    EXPECT_EQ(heard.back(), (std::pair<int, bool>{2, false})) << "a silent change is not heard";

    // A new group whose toggles are all off, which join it after it is enabled, turns its first one on.
    RectTransform* row = Node("Row", Root(), {0, -40}, {100, 20});
    auto* strict = row->GetGameObject()->AddComponent<ToggleGroup>();
    Toggle* members[2];
    // The loop variable is a reference to the pointer, so assigning it fills the array.
    for (Toggle*& member : members) {
        member = Node("Member", row, {}, {20, 20})->GetGameObject()->AddComponent<Toggle>();
        member->SetGroup(strict);
    }
    Frame();
    EXPECT_TRUE(members[0]->GetIsOn());
    EXPECT_FALSE(members[1]->GetIsOn());
}

// Turning on toggle 2 makes the group turn off toggle 0, whose listener destroys the row holding
// toggles 1 and 2. SetIsOn is then still running on a toggle that no longer exists, and must
// return without notifying its listeners.
TEST_F(Controls, AToggleTurnedOffByItsGroupMayDestroyTheOthersAtOnce) {
    auto* group = Node("Group", Root(), {}, {160, 120})->GetGameObject()->AddComponent<ToggleGroup>();
    RectTransform* row = Node("Row", Root(), {20, 0}, {80, 20});
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        Transform* parent = i == 0 ? static_cast<Transform*>(Root()) : row;
        toggles[i] = Box("Toggle" + std::to_string(i), parent, {i == 0 ? -40.0f : -20.0f + 40.0f * (i - 1), 0},
                         {20, 20}, {1, 1, 1, 1})
                         ->GetGameObject()
                         ->AddComponent<Toggle>();
        toggles[i]->SetGroup(group);
    }
    Frame();
    ASSERT_TRUE(toggles[0]->GetIsOn());
    std::vector<bool> heard;
    // Added after the frame that turned toggle 0 on, so the first call it can record is the switch
    // to off.
    toggles[0]->GetOnValueChanged().AddListener([&](bool a_on) {
        heard.push_back(a_on);
        m_world.DestroyImmediate(row->GetGameObject());
    });
    toggles[2]->GetOnValueChanged().AddListener([&](bool) { ADD_FAILURE() << "heard after its destruction"; });
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(GameObject::Find("Row"), nullptr);
    // Toggle 0 sits directly under the root and outlives the row; the pointers to the other two
    // dangle by now and must not be used.
    EXPECT_FALSE(toggles[0]->GetIsOn());
}

// The listeners after one that destroys the control belong to what is gone, as a widget's own
// method bound to the control's object does.
TEST_F(Controls, AListenerThatDestroysItsSliderAtOnceIsTheLastOneCalled) {
    Slider* slider = MakeSlider();
    std::vector<float> heard;
    slider->GetOnValueChanged().AddListener([&](float a_value) {
        heard.push_back(a_value);
        // This runs inside SetValue, so both the slider and the event being raised go away before
        // the call returns.
        m_world.DestroyImmediate(slider->GetGameObject());
    });
    // A call here would read a destroyed slider and add a second entry to `heard`.
    slider->GetOnValueChanged().AddListener([&](float) { heard.push_back(slider->GetValue()); });
    slider->SetValue(0.5f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    EXPECT_EQ(GameObject::Find("Slider"), nullptr);
}

TEST_F(Controls, AScrollBarsHandleShowsValueAndSizeAndFollowsAPointer) {
    UiImage* track = Box("Bar", Root(), {0, 0}, {20, 100}, {0.2f, 0.2f, 0.2f, 1});
    auto* bar = track->GetGameObject()->AddComponent<Scrollbar>();
    RectTransform* handle = Stretched("Handle", Stretched("Sliding Area", track->GetRectTransform()));
    handle->GetGameObject()->AddComponent<UiImage>();
    bar->SetHandleRect(handle);
    bar->SetDirection(ESliderDirection::BottomToTop);

    // `start` is the anchor of the handle's lower end, and `shown` is the value read back after
    // snapping to steps.
    struct Case {
        ESliderDirection direction;
        float size, value, start;
        int steps;
        float shown;
    };
    // Going up, the handle starts at value * (1 - size): 0.5 * 0.5 = 0.25. Going down the value is
    // mirrored: (1 - 0.25) * 0.8 = 0.6. Three steps allow 0, 0.5 and 1, so 0.3 snaps to 0.5 and
    // starts at 0.4. A size of 2 is clamped to 1, which leaves no free way: the handle starts at 0
    // while the value stays 0.7.
    const Case cases[] = {
        {ESliderDirection::BottomToTop, 0.2f, 0.0f, 0.0f, 0, 0.0f},
        {ESliderDirection::BottomToTop, 0.2f, 1.0f, 0.8f, 0, 1.0f},
        {ESliderDirection::BottomToTop, 0.5f, 0.5f, 0.25f, 0, 0.5f},
        {ESliderDirection::TopToBottom, 0.2f, 0.25f, 0.6f, 0, 0.25f},
        {ESliderDirection::BottomToTop, 0.2f, 0.3f, 0.4f, 3, 0.5f},
        {ESliderDirection::BottomToTop, 2.0f, 0.7f, 0.0f, 0, 0.7f},
    };
    for (const Case& c : cases) {
        bar->SetNumberOfSteps(c.steps);
        bar->SetDirection(c.direction);
        bar->SetSize(c.size);
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->GetValue(), c.shown) << "value " << c.value << " in " << c.steps << " steps";
        EXPECT_NEAR(handle->GetAnchorMin().y, c.start, 1e-6) << "value " << c.value << ", size " << c.size;
        // Uses the bar's own size, not the one in the case, because an oversized one has been
        // clamped.
        EXPECT_NEAR(handle->GetAnchorMax().y, c.start + bar->GetSize(), 1e-6);
    }

    bar->SetNumberOfSteps(0);
    bar->SetDirection(ESliderDirection::BottomToTop);
    bar->SetSize(0.2f);
    bar->SetValue(0);
    Frame();
    // The handle spans y 10 to 30 on screen; taking it by its middle and moving 40 up moves it half the free way.
    Pointer(EInputEvent::PointerDown, {80, 20});
    // The track is 100 high and the handle 20, so the free way is 80 and a move of 40 gives 0.5.
    Pointer(EInputEvent::PointerMove, {80, 60});
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    Pointer(EInputEvent::PointerUp, {80, 60});
    // Pressed beside the handle, the handle comes to the pointer.
    Pointer(EInputEvent::PointerDown, {80, 100});
    // Centred on y 100 the handle spans 90 to 110, exactly the top end of the track, so the value
    // is 1.
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    Pointer(EInputEvent::PointerUp, {80, 100});
}

}  // namespace
}  // namespace korvane::test
