/*
 * Drives a vertical scroll view by pointer, wheel and scroll bar and checks where its content ends
 * up. The content's anchored y is the main measure: 0 shows the top, and 200, the 300-high content
 * less the 100-high view, shows the bottom. The fixture fixes the frame time at 1/60 second so
 * that glides and springs take the same course on each run; the tests then step frames and read
 * the position after them.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace korvane::test {
namespace {

/// A 100 x 100 view in the middle of the screen (x 30 to 130, y 10 to 110) over a 100 x 300 content hung from
/// its top-left corner, scrolled vertically, at 60 frames a second.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        m_world.SetFixedFrameTime(1.0 / 60.0);
        UiImage* view = Box("View", Root(), {0, 0}, {100, 100}, {0.1f, 0.1f, 0.1f, 1});
        m_scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        m_content = Node("Content", view->GetRectTransform(), {}, {100, 300});
        m_content->SetAnchorMin({0, 1});
        m_content->SetAnchorMax({0, 1});
        m_content->SetPivot({0, 1});
        // The position comes after the anchors and the pivot: with both on the top-left corner, an
        // anchored position of zero puts the content's top at the view's top.
        m_content->SetAnchoredPosition({0, 0});
        m_scroll->SetContent(m_content);
        m_scroll->SetHorizontal(false);
        Frame();
    }

    float Y() const { return m_content->GetAnchoredPosition().y; }

    /// Presses at the view's centre and moves the pointer by `a_step` a frame, `a_frames` times.
    void Drag(float a_step, int a_frames, bool a_release = true) {
        Vector2 at{80, 60};
        Pointer(EInputEvent::PointerDown, at);
        for (int i = 0; i < a_frames; ++i) {
            at.y += a_step;
            Pointer(EInputEvent::PointerMove, at);
        }
        // A caller that passes false looks at the content while it is still held, and has to send
        // the release itself.
        if (a_release)
            Pointer(EInputEvent::PointerUp, at);
    }

    void Frames(int a_count) {
        for (int i = 0; i < a_count; ++i)
            m_world.RunFrame();
    }

    ScrollRect* m_scroll = nullptr;
    RectTransform* m_content = nullptr;
};

TEST_F(Scrolling, AContentFollowsADragAndReportsItsNormalisedPosition) {
    m_scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(m_scroll->GetVerticalNormalizedPosition(), 1.0f) << "the top shows";
    // The drag starts once the pointer is past the threshold; from there the content moves with it.
    Drag(15, 5);
    // The first step of 15 goes to passing the threshold and the other four move the content 4 *
    // 15 = 60. The normalised position is 1 at the top, so it becomes 1 - 60 / 200 = 0.7.
    EXPECT_FLOAT_EQ(Y(), 60.0f);
    EXPECT_FLOAT_EQ(m_scroll->GetVerticalNormalizedPosition(), 0.7f);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), 60.0f) << "without inertia it stays where it was let go";

    m_scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f) << "the bottom shows";
    m_scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().x, 0.0f) << "the horizontal axis is not scrolled";
}

TEST_F(Scrolling, AListenerMayDestroyTheViewAtOnce) {
    int heard = 0;
    GameObject* view = m_scroll->GetGameObject();
    m_scroll->GetOnValueChanged().AddListener([&](Vector2) {
        ++heard;
        m_world.DestroyImmediate(view);
    });
    m_scroll->SetVerticalNormalizedPosition(0.5f);
    // Once the listener has run, m_scroll and m_content point at destroyed objects, so the checks
    // use the counter and the name alone. The extra frames show that nothing is reported a second
    // time.
    Frames(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(GameObject::Find("View"), nullptr);
}

TEST_F(Scrolling, PulledPastAnEndItGivesLessAndLessAndSpringsBack) {
    m_scroll->SetInertia(false);
    Drag(-10, 5, false);
    // 40 past the top of a 100-high view shows as (1 - 1 / (40 * 0.55 / 100 + 1)) * 100.
    EXPECT_NEAR(Y(), -(1.0f - 1.0f / 1.22f) * 100.0f, 1e-3);
    // Five steps of -10 from y 60 end at 10, so the release adds no movement of its own.
    Pointer(EInputEvent::PointerUp, {80, 10});
    Frames(2);
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -18.0f) << "on its way back";
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 1e-3) << "back at the end within a second";
    EXPECT_EQ(m_scroll->GetVelocity().y, 0.0f) << "and at rest";

    m_scroll->SetMovementType(EMovementType::Clamped);
    Drag(-10, 5);
    EXPECT_NEAR(Y(), 0.0f, 1e-3) << "a clamped content stops at its end";
    m_scroll->SetMovementType(EMovementType::Unrestricted);
    Drag(-10, 5);
    Frames(30);
    // The first step of 10 is spent on the threshold; the other 40 apply in full, with no
    // resistance past the end.
    EXPECT_FLOAT_EQ(Y(), -40.0f) << "an unrestricted content stays where it was pulled";
}

TEST_F(Scrolling, LetGoItGlidesOnSlowingDownAndStopsAtItsEnd) {
    Drag(6, 6);
    const float released = Y();
    float last = released;
    // Starts far above a real step so that the first comparison passes.
    float lastStep = 1e9f;
    for (int i = 0; i < 10; ++i) {
        m_world.RunFrame();
        const float step = Y() - last;
        EXPECT_GT(step, 0.0f) << "frame " << i << ": it glides on";
        EXPECT_LT(step, lastStep) << "frame " << i << ": ever slower";
        lastStep = step;
        last = Y();
    }
    EXPECT_GT(m_scroll->GetVelocity().y, 0.0f);

    // Thrown hard, it overshoots the bottom end and springs back onto it; clamped, it stops there.
    m_scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(40, 5);
    Frames(240);
    EXPECT_NEAR(Y(), 200.0f, 1e-3);
    EXPECT_EQ(m_scroll->GetVelocity().y, 0.0f);
    m_scroll->SetMovementType(EMovementType::Clamped);
    m_scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(40, 5);
    // The highest position of the whole run is kept, because the final one alone would not show an
    // overshoot that had sprung back.
    float highest = Y();
    for (int i = 0; i < 120; ++i) {
        m_world.RunFrame();
        highest = std::max(highest, Y());
    }
    EXPECT_NEAR(highest, 200.0f, 1e-3);
}

TEST_F(Scrolling, AScrollBarFollowsTheContentAndMovesIt) {
    UiImage* track = Box("Bar", Root(), {70, 0}, {10, 100}, {0.3f, 0.3f, 0.3f, 1});
    auto* bar = track->GetGameObject()->AddComponent<Scrollbar>();
    RectTransform* handle = Node("Handle", track->GetRectTransform(), {}, {0, 0});
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    bar->SetHandleRect(handle);
    bar->SetDirection(ESliderDirection::BottomToTop);
    m_scroll->SetVerticalScrollbar(bar);
    m_scroll->SetInertia(false);
    Frame();
    // The handle's share of the bar is the share of the content in view, 100 / 300.
    EXPECT_NEAR(bar->GetSize(), 1.0f / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);

    Drag(15, 5);
    Frame();
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f) << "the bar's value moves the content";
    // Lets the move just made settle before the listener joins, so that the frames counted below
    // start from rest.
    Frame();

    std::vector<Vector2> heard;
    m_scroll->GetOnValueChanged().AddListener([&](Vector2 a_position) { heard.push_back(a_position); });
    Frames(3);
    EXPECT_TRUE(heard.empty()) << "a content at rest is not reported";
    m_scroll->SetVerticalNormalizedPosition(0.25f);
    Frame();
    // The bar follows this move as well, and that must not come back as a second report.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.25f);
}

TEST_F(Scrolling, ADragThatStartsOnAButtonInTheContentScrollsAndDoesNotClick) {
    m_scroll->SetInertia(false);
    UiImage* face = Box("Item", m_content, {0, 0}, {80, 40}, {1, 1, 1, 1});
    RectTransform* item = face->GetRectTransform();
    item->SetAnchorMin({0.5f, 1});
    item->SetAnchorMax({0.5f, 1});
    // The button's centre is 50 below the content's top at y 110, so it lies under (80, 60), where
    // Drag presses and Tap clicks.
    item->SetAnchoredPosition({0, -50});
    auto* button = face->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->GetOnClick().AddListener([&] { ++clicks; });
    Frame();

    Drag(15, 5);
    EXPECT_FLOAT_EQ(Y(), 60.0f) << "the drag went to the scroll rect above the button";
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(button->GetCurrentState(), Selectable::EState::Pressed) << "the drag took the press from it";
    m_scroll->SetVerticalNormalizedPosition(1.0f);
    Frame();
    Tap({80, 60});
    EXPECT_EQ(clicks, 1) << "a tap without a drag clicks";
}

TEST_F(Scrolling, TheWheelScrollsByItsSensitivityAndAShortContentStaysPinned) {
    m_scroll->SetScrollSensitivity(10);
    m_scroll->SetMovementType(EMovementType::Clamped);
    // The wheel scrolls what the mouse is over.
    Pointer(EInputEvent::PointerMove, {80, 60});
    auto wheel = [&](float a_y) {
        InputEvent event;
        event.type = EInputEvent::Wheel;
        event.position = {80, 60};
        event.delta = {0, a_y};
        Ui().GetEventSystem().QueueInput(event);
        m_world.RunFrame();
    };
    wheel(-2);
    EXPECT_FLOAT_EQ(Y(), 20.0f) << "toward the user shows what lies further down";
    // 20 - 5 * 10 would be -30, past the top, and is cut to 0.
    wheel(5);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "clamped at the top";

    // A content shorter than the view keeps its top at the view's top.
    m_content->SetSizeDelta({100, 40});
    m_scroll->SetMovementType(EMovementType::Elastic);
    // Pulled down here and up below, the content must come back to 0 both times: 40 of content in
    // 100 of view leaves nothing to scroll to.
    Drag(-10, 5);
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 1e-3);
    Drag(10, 5);
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 1e-3);
}

}  // namespace
}  // namespace korvane::test
