/*
 * Tests two kinds of on-screen stick by sending pointer events at worked screen positions and
 * checking the reported (angle, stop) pairs, the handle's offsets and the colours. Joysticks
 * builds its sticks in code from nested boxes, with a GuiJoy turning a VariableJoystick's
 * direction into reports. AimStick, derived from it, instantiates a GuiJoystick from a JSON
 * template held in memory. Callbacks are recorded in a Reports vector, which is cleared before the
 * step to be judged. Angles are whole degrees clockwise from up, so right is 90 and down is 180.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/AnimationTestSupport.h"
#include "core/RootSettings.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/EngineLog.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"
#include "ui/GuiTypes.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/VariableJoystick.h"

namespace korvane::test {
namespace {

using Report = std::pair<int, bool>;
using Reports = std::vector<Report>;

/// Sticks on the 160 x 120 screen under real pointer input; the canvas's origin is the screen's centre
/// (80, 60). A frame is one physics step of 0.02 s.
class Joysticks : public UiTest {
protected:
    Joysticks() {
        RegisterGuiTypes();
        m_world.SetFixedFrameTime(0.02);
        // Every move drags, so that small worked offsets reach the sticks.
        Ui().GetEventSystem().SetPixelDragThreshold(0);
    }

    /// A 100 x 100 touch area centred at `a_centre` (canvas units) with a 60-wide background circle
    /// and a 20-wide handle; the joystick and a movement widget over it sit on the area.
    std::pair<VariableJoystick*, GuiJoy*> MakeStick(Vector2 a_centre, JoystickType a_type) {
        // The boxes are nested, so the handle's position is measured from the background's centre
        // and the background's from the area's. Moving the background carries the handle along
        // without changing the handle's own numbers.
        UiImage* area = Box("Area", Root(), a_centre, {100, 100}, {0.2f, 0.2f, 0.2f, 1});
        UiImage* background = Box("Background", area->GetRectTransform(), {0, 0}, {60, 60}, {0.5f, 0.5f, 0.5f, 1});
        UiImage* handle = Box("Handle", background->GetRectTransform(), {0, 0}, {20, 20}, {1, 1, 1, 1});
        auto* joystick = area->GetGameObject()->AddComponent<VariableJoystick>();
        joystick->background = background->GetRectTransform();
        joystick->handle = handle->GetRectTransform();
        joystick->joystickType = a_type;
        auto* joy = area->GetGameObject()->AddComponent<GuiJoy>();
        joy->SetJoystick(joystick);
        return {joystick, joy};
    }

    static Vector2 Screen(Vector2 a_canvas) { return {a_canvas.x + 80, a_canvas.y + 60}; }
};

// A Floating stick measures the pull from the point of the press. GuiJoy repeats its report while
// the stick is held off centre, then sends one stop carrying the last angle, here the 0 of the
// pull straight up.
TEST_F(Joysticks, TheMovementStickReportsEachPhysicsStepAndStopsOnceWithTheLastAngle) {
    auto [joystick, joy] = MakeStick({0, 0}, JoystickType::Floating);
    Reports reports;
    joy->SetOnDragDeal([&](int a_angle, bool a_stop) { reports.emplace_back(a_angle, a_stop); });
    Frame();

    // Floating: the background jumps under the press, so a press alone is at rest.
    Pointer(EInputEvent::PointerDown, Screen({0, 0}));
    EXPECT_EQ(reports, Reports{});
    const struct {
        Vector2 to;
        int angle;
    } moves[] = {{{30, 0}, 90}, {{0, -30}, 180}, {{-21.213f, 21.213f}, 315}, {{0, 90}, 0}};
    // The moves belong to one press, so they are all measured from the same centre. (-21.213,
    // 21.213) is 45 degrees to the left of up and gives 360 - 45 = 315.
    for (const auto& move : moves) {
        reports.clear();
        Pointer(EInputEvent::PointerMove, Screen(move.to));
        Frame();
        // Two reports are due because the Pointer call accounts for one step and Frame() for the
        // other; in the fixed stick's test a single Frame() gives a single report.
        EXPECT_EQ(reports, (Reports{{move.angle, false}, {move.angle, false}}))
            << "to " << move.to.x << ", " << move.to.y;
    }
    // The background is 60 wide, so its rim is 30 from the centre. A pull of 90 is three times a
    // full input, is cut to 1 and leaves the handle at 30.
    EXPECT_FLOAT_EQ(joystick->GetHandle()->GetAnchoredPosition().y, 30) << "a pull beyond the rim stops at the rim";

    reports.clear();
    Pointer(EInputEvent::PointerUp, Screen({0, 90}));
    Frame();
    Frame();
    EXPECT_EQ(reports, (Reports{{0, true}})) << "the rest report comes once";
    EXPECT_FLOAT_EQ(joystick->GetBackground()->GetAnchoredPosition().x, 0) << "back where it was placed";

    reports.clear();
    joy->ResetJoyStick();
    EXPECT_EQ(reports, (Reports{{0, true}}));
}

// A Fixed stick keeps its background in place, so a press off centre is itself an input: 15 below
// the centre over a radius of 30 gives -0.5 without a move. A release changes nothing, so the
// movement ends when ResetJoyStick is called.
TEST_F(Joysticks, AFixedStickKeepsItsDirectionAfterTheReleaseUntilReset) {
    auto [joystick, joy] = MakeStick({0, 0}, JoystickType::Fixed);
    Reports reports;
    joy->SetOnDragDeal([&](int a_angle, bool a_stop) { reports.emplace_back(a_angle, a_stop); });
    Frame();
    Pointer(EInputEvent::PointerDown, Screen({0, -15}));
    EXPECT_FLOAT_EQ(joystick->GetVertical(), -0.5f);
    EXPECT_FLOAT_EQ(joystick->GetHandle()->GetAnchoredPosition().y, -15);
    Pointer(EInputEvent::PointerUp, Screen({0, -15}));
    EXPECT_FLOAT_EQ(joystick->GetVertical(), -0.5f);
    EXPECT_FLOAT_EQ(joystick->GetHandle()->GetAnchoredPosition().y, -15);
    reports.clear();
    Frame();
    EXPECT_EQ(reports, (Reports{{180, false}})) << "the mover goes on after the release";

    reports.clear();
    joy->ResetJoyStick();
    Frame();
    EXPECT_EQ(joystick->GetDirection().SqrMagnitude(), 0);
    EXPECT_FLOAT_EQ(joystick->GetHandle()->GetAnchoredPosition().y, 0);
    EXPECT_EQ(reports, (Reports{{180, true}})) << "the reset reports the stop, the step then nothing";
}

// The areas are 100 wide around x -30 and 30, so they span -80 to 20 and -20 to 80 and overlap in
// the middle. The presses at -30 and 30 lie outside the overlap, so each reaches one stick. The
// last argument of Pointer tells the fingers apart.
TEST_F(Joysticks, TwoFingersDriveTwoSticksAndASecondFingerCannotTakeAHeldOne) {
    auto [left, leftJoy] = MakeStick({-30, 0}, JoystickType::Floating);
    auto [right, rightJoy] = MakeStick({30, 0}, JoystickType::Floating);
    Frame();
    Pointer(EInputEvent::PointerDown, Screen({-30, 0}), 0);
    Pointer(EInputEvent::PointerDown, Screen({30, 0}), 1);
    Pointer(EInputEvent::PointerMove, Screen({-30, 30}), 0);
    Pointer(EInputEvent::PointerMove, Screen({60, 0}), 1);
    EXPECT_FLOAT_EQ(left->GetVertical(), 1);
    EXPECT_FLOAT_EQ(left->GetHorizontal(), 0);
    EXPECT_FLOAT_EQ(right->GetHorizontal(), 1);
    EXPECT_FLOAT_EQ(right->GetVertical(), 0);

    // A third finger on the left stick neither moves it nor, lifting, releases it.
    Pointer(EInputEvent::PointerDown, Screen({-40, -10}), 2);
    Pointer(EInputEvent::PointerUp, Screen({-40, -10}), 2);
    EXPECT_FLOAT_EQ(left->GetVertical(), 1);
    Pointer(EInputEvent::PointerUp, Screen({60, 0}), 1);
    EXPECT_FLOAT_EQ(right->GetHorizontal(), 0);
    EXPECT_FLOAT_EQ(left->GetVertical(), 1) << "the other finger still holds its stick";
    // (0, 0) lies in both areas, yet the drag stays with the left stick, where finger 0 went down:
    // 30 right of its centre gives 1.
    Pointer(EInputEvent::PointerMove, Screen({0, 0}), 0);
    EXPECT_FLOAT_EQ(left->GetHorizontal(), 1);
}

TEST_F(Joysticks, DeadZoneAxesAndSnappingShapeTheInput) {
    auto [joystick, joy] = MakeStick({0, 0}, JoystickType::Fixed);
    Frame();
    struct Case {
        float deadZone;
        AxisOptions axes;
        bool snap;
        Vector2 press;
        float horizontal, vertical;
    };
    // The background's radius is 30: a press 30 units from its centre is a full input.
    const Case cases[] = {
        {0.5f, AxisOptions::Both, false, {6, 9}, 0, 0},
        {0.5f, AxisOptions::Both, false, {18, 0}, 0.6f, 0},
        {0, AxisOptions::Horizontal, false, {12, 24}, 0.4f, 0},
        {0, AxisOptions::Vertical, false, {12, 24}, 0, 0.8f},
        // 10 degrees from up: the horizontal snaps to 0; 30 degrees: to the side.
        {0, AxisOptions::Both, true, {3.473f, 19.696f}, 0, 1},
        {0, AxisOptions::Both, true, {-10, 17.32f}, -1, 1},
        {0, AxisOptions::Both, true, {20, 1}, 1, 0},
        {0, AxisOptions::Horizontal, true, {3, 29}, 1, 0},
    };
    // (6, 9) becomes (0.2, 0.3), length 0.36, which is under the dead zone of 0.5 and gives
    // nothing; (18, 0) becomes 0.6, which is over it and passes unscaled. Snapping leaves -1, 0 or
    // 1 on an axis. With Horizontal alone the angle does not decide: (3, 29) is about 6 degrees
    // from up and still gives 1.
    for (const Case& c : cases) {
        joystick->SetDeadZone(-c.deadZone);
        joystick->SetAxisOptions(c.axes);
        joystick->SetSnapX(c.snap);
        joystick->SetSnapY(c.snap);
        Pointer(EInputEvent::PointerDown, Screen(c.press));
        EXPECT_NEAR(joystick->GetHorizontal(), c.horizontal, 1e-4) << c.press.x << ", " << c.press.y;
        EXPECT_NEAR(joystick->GetVertical(), c.vertical, 1e-4) << c.press.x << ", " << c.press.y;
        Pointer(EInputEvent::PointerUp, Screen(c.press));
        // A Fixed stick holds its input after the release, so it is cleared by hand before the
        // next case.
        joystick->ResetHandle();
    }
    EXPECT_FLOAT_EQ(joystick->GetDeadZone(), 0) << "stored as its absolute value";
}

TEST_F(Joysticks, ADynamicStickIsPulledAlongBeyondItsThreshold) {
    auto [joystick, joy] = MakeStick({0, 0}, JoystickType::Dynamic);
    // The sign is dropped, so the threshold is one radius. The pull below moves the circle by (2 -
    // 1) * 30 = 30; with -1 kept it would be (2 + 1) * 30 = 90.
    joystick->SetMoveThreshold(-1);
    Frame();
    Pointer(EInputEvent::PointerDown, Screen({-10, 0}));
    EXPECT_FLOAT_EQ(joystick->GetBackground()->GetAnchoredPosition().x, -10) << "jumps under the press";
    Pointer(EInputEvent::PointerMove, Screen({50, 0}));
    // 60 from the centre with a radius of 30: input 2, so the circle moves 30 toward the finger.
    EXPECT_FLOAT_EQ(joystick->GetBackground()->GetAnchoredPosition().x, 20);
    // The finger is now 50 - 20 = 30 from the moved centre, so following it still leaves a full
    // input.
    EXPECT_FLOAT_EQ(joystick->GetHorizontal(), 1);
    Pointer(EInputEvent::PointerUp, Screen({50, 0}));
    EXPECT_FLOAT_EQ(joystick->GetBackground()->GetAnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(joystick->GetHorizontal(), 0);
}

TEST_F(Joysticks, AStickOutsideACanvasSaysSoAndIgnoresPointers) {
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<RectTransform>();
    auto* joystick = loose->AddComponent<VariableJoystick>();
    PointerEventData press;
    press.position = {10, 10};
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is taken off again before that vector goes away.
    // The message comes during the Frame() in between, not when the component is added.
    EngineLog::SetErrorSink([&](std::string_view a_text) { errors.emplace_back(a_text); });
    Frame();
    EngineLog::SetErrorSink(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"The Joystick is not placed inside a canvas"});
    joystick->OnPointerDown(press);
    joystick->OnDrag(press);
    EXPECT_EQ(joystick->GetDirection().SqrMagnitude(), 0);
}

/// The skill-aim stick drawn at a fifth of its size: a local unit is a fifth of a screen pixel, so
/// local (300, 0) lies 60 pixels right of the centre. The touch area is 500 wide, the panel 200 with a
/// blue knob of 60, the cancel circle 80 wide at local (0, 200).
const char* const kAimTemplate = R"({"root": {"name": "Aim",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 500], "localScale": [0.2, 0.2, 1]}},
                   {"type": "Image"}, {"type": "CanvasGroup"},
                   {"type": "GuiJoystick", "fields": {"m_radius": 100, "m_bHidePanel": true, "m_cancelImage": {"ref": "cancel"}}}],
    "children": [
      {"name": "panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"}],
       "children": [{"name": "touch", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [60, 60]}},
                                                      {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}]}]},
      {"name": "Cancel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, 80], "anchoredPosition": [0, 200]}},
                                        {"type": "Image", "id": "cancel"}]}]}})";

// Loads the aim stick through an AssetLoader over files in memory. Beside the stick's own template
// these hold the UIRoot, whose camera the overlay test needs, and the grey material that an
// inactive stick takes.
class AimStick : public Joysticks {
protected:
    AimStick()
        : m_loader(std::make_unique<MemoryFiles>(std::map<std::string, std::string>{
              {"UI/Aim.template", kAimTemplate},
              {"UIRoot.template",
               R"({"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                  "children": [{"name": "UICamera", "components": [{"type": "Camera", "fields": {"orthographic": true}}]}]}})"},
              {"Main/UI/Common/Material/GrayMaterial.mat",
               R"({"shader": "UI", "properties": {"_Color": {"color": [0.5, 0.5, 0.5]}}})"}})) {
        // The order matters: the asset kinds are registered and the loader attached before
        // anything is loaded, and m_root is made current before the stick exists, because its tick
        // depends on the time gathered there.
        RegisterRenderAssets(m_loader);
        m_loader.AttachToWorld();
        RootSettings::SetCurrent(&m_root);
        const auto request = m_loader.Load("UI/Aim", AssetLoader::kTemplateKind);
        GameObject* object = request->GetAsset<TemplateAsset>()->Instantiate(Root());
        aim = object->GetComponent<GuiJoystick>();
        aim->SetOnDragDeal([this](int a_angle, bool a_stop) { reports.emplace_back(a_angle, a_stop); });
        Frame();
    }
    // The global pointer leads to m_root, a member, so it is cleared here, before the members are
    // destroyed.
    ~AimStick() override { RootSettings::SetCurrent(nullptr); }

    /// A frame, then the widget's tick with the root's gathered frame time at `a_tick`.
    void TickAt(float a_tick) {
        // This value is what holds a report back. The argument of Tick is the same in each call,
        // yet 0.01 here gives no report and 0.03 gives one.
        m_root.tick = a_tick;
        aim->Tick(0.02f);
    }
    /// Local units of the widget to a screen point.
    static Vector2 At(Vector2 a_local) { return Screen(a_local / 5); }
    // The knob's position is relative to the panel and the panel's to the widget, so the finger is
    // at their sum: panel 200 and knob 100 mean 300.
    Vector2 Knob() const { return {aim->GetTouch()->GetLocalPosition().x, aim->GetTouch()->GetLocalPosition().y}; }
    Vector2 Panel() const { return {aim->GetPanel()->GetLocalPosition().x, aim->GetPanel()->GetLocalPosition().y}; }
    UiImage* PanelImage() const { return aim->GetPanel()->GetGameObject()->GetComponent<UiImage>(); }
    float GroupAlpha() const { return aim->GetGameObject()->GetComponent<CanvasGroup>()->GetAlpha(); }

    AssetLoader m_loader;
    RootSettings m_root;
    GuiJoystick* aim = nullptr;
    Reports reports;
};

TEST_F(AimStick, PressDragAndReleaseFollowTheWorkedNumbers) {
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(PanelImage()->GetColor().a, 0) << "the panel hides while not touched";
    EXPECT_FLOAT_EQ(aim->GetGameObject()->GetComponent<UiImage>()->GetColor().a, 0) << "an invisible touch area";

    // A press alone is reported as a stop at angle 0, since it gives no direction yet. The look
    // changes without waiting for a tick.
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    EXPECT_EQ(reports, (Reports{{0, true}}));
    EXPECT_FLOAT_EQ(aim->GetTouch()->GetLocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_FLOAT_EQ(PanelImage()->GetColor().a, 1);

    reports.clear();
    Pointer(EInputEvent::PointerMove, At({30, 40}));
    TickAt(0.01f);
    EXPECT_EQ(reports, Reports{}) << "nothing moves until the root has gathered 0.02 s";
    TickAt(0.03f);
    // The offset (30, 40) is 36.87 degrees clockwise from up, and the fraction is cut off. Its
    // length of 50 is within the radius of 100, so the knob sits under the finger.
    EXPECT_EQ(reports, (Reports{{36, false}}));
    EXPECT_NEAR(Knob().x, 30, 1e-3);
    EXPECT_NEAR(Knob().y, 40, 1e-3);
    TickAt(0.03f);
    EXPECT_EQ(reports.size(), 2u) << "a held finger reports again without moving";

    // Blue knob over the white panel, where the finger is.
    const Image shown = Frame();
    // Local (30, 40) is (6, 8) in pixels, hence (86, 68). The knob is 12 pixels wide and spans x
    // 80 to 92 and y 62 to 74, so the screen's centre still shows the panel. UiTest::At is spelled
    // out because the fixture's own At hides it.
    EXPECT_TRUE(Near(UiTest::At(shown, 86, 68), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(UiTest::At(shown, 80, 60), {255, 255, 255, 255}));

    reports.clear();
    // This is screen x 140, outside the touch area, which ends at 130; the drag goes on because it
    // began inside. The finger is 300 from the origin and the rim is at 100, so origin and panel
    // move by the other 200.
    Pointer(EInputEvent::PointerMove, At({300, 0}));
    TickAt(0.03f);
    EXPECT_EQ(reports, (Reports{{90, false}}));
    EXPECT_NEAR(aim->GetTouchOrigin().x, 200, 1e-3) << "the origin follows the finger beyond the rim";
    EXPECT_NEAR(Panel().x, 200, 1e-3);
    EXPECT_NEAR(Knob().x, 100, 1e-3);
    EXPECT_NEAR(Knob().y, 0, 1e-3);

    reports.clear();
    Pointer(EInputEvent::PointerUp, At({300, 0}));
    EXPECT_EQ(reports, (Reports{{90, true}}));
    EXPECT_EQ(Knob().SqrMagnitude(), 0);
    EXPECT_EQ(Panel().SqrMagnitude(), 0);
    EXPECT_FLOAT_EQ(aim->GetTouch()->GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(PanelImage()->GetColor().a, 0);
    reports.clear();
    TickAt(0.03f);
    EXPECT_EQ(reports, Reports{});
}

// The screens' manager has a UI camera, but this stick's canvas is laid over the screen: presses are
// still read in the screen's pixels, not through that camera.
TEST_F(AimStick, OnAnOverlayCanvasTheUiCameraIsNotUsed) {
    TypeOf<Camera>();
    ASSERT_NE(GuiManager::Get()->GetUiCamera(), nullptr);
    // Screen (100, 50) is local (100, -50) and becomes the origin, so the later move to (130, -10)
    // leaves a knob offset of (30, 40).
    Pointer(EInputEvent::PointerDown, At({100, -50}));
    EXPECT_NEAR(aim->GetTouchOrigin().x, 100, 1e-3);
    EXPECT_NEAR(aim->GetTouchOrigin().y, -50, 1e-3);
    EXPECT_NEAR(Panel().x, 100, 1e-3) << "the panel jumps under the press";
    Pointer(EInputEvent::PointerMove, At({130, -10}));
    TickAt(0.03f);
    EXPECT_NEAR(Knob().x, 30, 1e-3);
    EXPECT_NEAR(Knob().y, 40, 1e-3);
    // The manager is reached through a static Get() and the fixture's destructor does not take it
    // down, so the test does.
    GuiManager::Destroy();
}

TEST_F(AimStick, WithoutMovingThePanelTheKnobIsClampedToTheRim) {
    aim->SetMoveActive(false);
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    Pointer(EInputEvent::PointerMove, At({300, 0}));
    TickAt(0.03f);
    EXPECT_NEAR(Knob().x, 100, 1e-3);
    EXPECT_NEAR(Panel().x, 0, 1e-3);
    EXPECT_NEAR(aim->GetTouchOrigin().x, 0, 1e-3);

    reports.clear();
    // A reset reports angle 0, where a release would report the last angle, 90. Afterwards the
    // finger no longer counts as holding the stick, which is why the release that follows is
    // silent.
    aim->ResetJoyStick();
    EXPECT_EQ(reports, (Reports{{0, true}}));
    EXPECT_FALSE(aim->IsDown());
    EXPECT_FLOAT_EQ(GroupAlpha(), 1) << "a reset leaves the alpha alone";
    reports.clear();
    aim->ResetJoyStick();
    Pointer(EInputEvent::PointerUp, At({300, 0}));
    EXPECT_EQ(reports, Reports{}) << "neither a second reset nor the late release reports";
}

TEST_F(AimStick, AnInactiveStickIsGreyAndOnlyAnswersWithItsLook) {
    UiImage* knob = aim->GetTouch()->GetGameObject()->GetComponent<UiImage>();
    aim->SetJoyActive(false);
    ASSERT_NE(knob->GetMaterial(), nullptr);
    EXPECT_EQ(knob->GetMaterial()->GetName(), "Main/UI/Common/Material/GrayMaterial.mat");

    reports.clear();
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    Pointer(EInputEvent::PointerMove, At({50, 0}));
    TickAt(0.03f);
    // An inactive stick shrinks its knob and raises its alpha under a press but does not take the
    // finger, so the tick has nothing to report.
    EXPECT_EQ(reports, Reports{});
    EXPECT_FALSE(aim->IsDown());
    EXPECT_FLOAT_EQ(aim->GetTouch()->GetLocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    Pointer(EInputEvent::PointerUp, At({50, 0}));

    aim->SetJoyActive(true);
    EXPECT_EQ(knob->GetMaterial(), nullptr);
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    // The vector was last cleared before the inactive press, so this also shows that its release
    // and the reactivation added nothing.
    EXPECT_EQ(reports, (Reports{{0, true}}));
}

TEST_F(AimStick, TheCancelCircleTurnsRedUnderThePress) {
    UiImage* cancel = aim->GetTransform()->Find("Cancel")->GetGameObject()->GetComponent<UiImage>();
    EXPECT_FALSE(cancel->GetGameObject()->GetActiveSelf());
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    EXPECT_EQ(cancel->GetColor().g, 1) << "200 from the press, beyond its radius of 40";
    Pointer(EInputEvent::PointerUp, At({0, 0}));
    // Now the press is exactly 40 from the circle's centre, equal to its radius, so the edge
    // counts as inside. The panel turns red along with the circle until the release.
    cancel->GetRectTransform()->SetAnchoredPosition({0, 40});
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    EXPECT_EQ(cancel->GetColor().g, 0);
    EXPECT_EQ(PanelImage()->GetColor().g, 0);
    Pointer(EInputEvent::PointerUp, At({0, 0}));
    EXPECT_EQ(PanelImage()->GetColor().g, 1);
}

TEST_F(AimStick, ASecondFingerNeitherTakesNorReleasesTheHeldStick) {
    Pointer(EInputEvent::PointerDown, At({0, 0}), 0);
    reports.clear();
    // The touch area reaches 250 to each side, so this finger does hit the stick and is turned
    // away by it.
    Pointer(EInputEvent::PointerDown, At({-200, -200}), 1);
    Pointer(EInputEvent::PointerMove, At({-250, -200}), 1);
    Pointer(EInputEvent::PointerUp, At({-250, -200}), 1);
    TickAt(0.03f);
    EXPECT_EQ(reports, Reports{});
    EXPECT_TRUE(aim->IsDown());
    EXPECT_EQ(aim->GetTouchOrigin().SqrMagnitude(), 0);
    Pointer(EInputEvent::PointerUp, At({0, 0}), 0);
    // Nothing was dragged, and the release still reports an angle: 90 for a centred knob, unlike
    // the press, which reports 0.
    EXPECT_EQ(reports, (Reports{{90, true}}));
}

TEST_F(AimStick, InitialisingWithoutAnImageOfItsOwnFails) {
    GameObject* screen = GameObject::Create("Screen", Root());
    screen->AddComponent<RectTransform>();
    auto* owner = screen->AddComponent<GuiObject>();
    EXPECT_TRUE(aim->Initialize(owner));

    GameObject* bare = GameObject::Create("Bare", screen->GetTransform());
    bare->AddComponent<RectTransform>();
    auto* stick = bare->AddComponent<GuiJoystick>();
    EXPECT_FALSE(stick->Initialize(owner));
    // These calls carry no expectation: they only have to return with a stick in the scene that
    // failed to initialise.
    Pointer(EInputEvent::PointerDown, At({0, 0}));
    stick->ResetJoyStick();
    stick->SetJoyActive(false);
}

}  // namespace
}  // namespace korvane::test
