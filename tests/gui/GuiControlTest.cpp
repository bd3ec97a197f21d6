/*
 * Checks widgets inside a loaded screen: how they are gathered, sorted, shown and faded, how they
 * make and look up child screens, and how they move. The fixture opens one instance of UI/Widgets
 * without a fade, and the tests fetch widgets 1, 2 and 4 from it by ID. Step carries fades and
 * moves forward by ticking the manager and then running the world. Where something is destroyed, a
 * frame runs before the hierarchy is checked.
 */
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/UtilityGui.h"

namespace korvane {
namespace {

class WidgetTest : public test::GuiTest {
protected:
    WidgetTest() {
        scene = manager->CreateGuiScene("Main");
        screen = scene->LoadGuiObject("Widgets", "UI/Widgets");
        screen->Show(false, nullptr);
    }
    // The counter is captured by reference, so it has to outlive any run of the callback.
    GuiControl::FinishedCallback Count(int& a_calls) {
        return [&a_calls] { ++a_calls; };
    }

    std::shared_ptr<GuiScene> scene;
    GuiObject* screen = nullptr;
};

TEST_F(WidgetTest, AScreenGathersOnlyItsOwnWidgetsAndSetsThemUp) {
    std::vector<int> ids;
    for (const GuiControl* control : screen->GetControls())
        ids.push_back(control->GetID());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4})) << "widget 3 belongs to the nested screen";
    EXPECT_EQ(screen->GetControl(3), nullptr);
    EXPECT_EQ(screen->GetControl(99), nullptr);

    GuiControl* own = screen->GetControl(1);
    GuiControl* hidden = screen->GetControl(2);
    EXPECT_EQ(own->GetOwner(), screen);
    EXPECT_EQ(own->GetGuiState(), EGuiState::Opened);
    // Widget 2 is inactive in the template, so it starts Closed. Its user data comes from the
    // UserData component on the same object.
    EXPECT_EQ(hidden->GetGuiState(), EGuiState::Closed);
    EXPECT_EQ(hidden->userDataInt, 7);
    EXPECT_FLOAT_EQ(hidden->userDataFloat, 0.5f);
    EXPECT_EQ(hidden->userDataString, "seven");
    ASSERT_NE(own->GetCanvas(), nullptr);
    EXPECT_EQ(hidden->GetCanvas(), nullptr);
    EXPECT_FALSE(own->Initialize(screen)) << "initialised once";
}

TEST_F(WidgetTest, AWidgetsCanvasDrawsAtItsScreensOrderPlusItsOffset) {
    screen->SetOpenOrder(4);
    GuiControl* own = screen->GetControl(1);
    // Layer Middle gives 3 * 1000, the open order 4 and the template's offset 2, which makes 3006.
    EXPECT_EQ(own->GetCanvas()->GetSortingOrder(), 3006);
    EXPECT_EQ(own->GetSortingOrder(), 3006);

    GuiObject* item = own->CreateSubGui("UI/Item", "first", true);
    EXPECT_EQ(item->GetCanvas()->GetSortingOrder(), 3006) << "made at the widget's order";
    EXPECT_EQ(item->GetParentControl(), own);
    // The value is a base for the widgets: widget 1 lands on 3004 + 2 = 3006 again, while the
    // sub-screen it made gets the plain 3004.
    screen->SetSortingOrder(3004);
    EXPECT_EQ(item->GetCanvas()->GetSortingOrder(), 3004) << "handed on without the offset";

    // The new offset replaces the old 2 and is applied at once to the last base: 3004 + 5 = 3009.
    own->SetSortingOrderOffset(5);
    EXPECT_EQ(own->GetCanvas()->GetSortingOrder(), 3009);
    GuiControl* hidden = screen->GetControl(2);
    hidden->SetSortingOrderOffset(1);
    EXPECT_EQ(hidden->GetSortingOrder(), 3005) << "a widget without a canvas still keeps its order";
}

TEST_F(WidgetTest, ShowAndHideWithoutFadesAreImmediate) {
    GuiControl* hidden = screen->GetControl(2);
    int calls = 0;
    hidden->StopEffect();
    EXPECT_EQ(hidden->GetGuiState(), EGuiState::Closed);
    hidden->Show(false, Count(calls));
    EXPECT_EQ(hidden->GetGuiState(), EGuiState::Opened);
    EXPECT_TRUE(hidden->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(calls, 1);
    // The widget is already open, so the call is ignored together with its callback.
    hidden->Show(false, Count(calls));
    EXPECT_EQ(calls, 1);
    // Widget 2 carries no effects, so even with a fade asked for it closes within the call.
    hidden->Hide(true, Count(calls));
    EXPECT_EQ(hidden->GetGuiState(), EGuiState::Closed);
    EXPECT_FALSE(hidden->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTest, AWidgetsFadesRunOnItsOwnWhileItsScreenTicksIt) {
    GuiControl* fading = screen->GetControl(4);
    int closed = 0;
    fading->Hide(true, Count(closed));
    EXPECT_EQ(fading->GetGuiState(), EGuiState::FadeOut);
    // The slide takes five frames of 0.1 s, and the sixth tick notices its end, closes the widget
    // and calls back.
    Step(6);
    EXPECT_EQ(fading->GetGuiState(), EGuiState::Closed);
    EXPECT_EQ(closed, 1);

    int opened = 0;
    fading->Show(true, Count(opened));
    EXPECT_EQ(fading->GetGuiState(), EGuiState::FadeIn);
    fading->StopEffect();
    EXPECT_EQ(fading->GetGuiState(), EGuiState::Opened) << "a stopped fade-in settles open";
    EXPECT_EQ(opened, 0);
}

TEST_F(WidgetTest, ChildScreensAreFoundByPlaceOrMade) {
    GuiControl* own = screen->GetControl(1);
    // The first argument is a place counted from 1. A child screen already at that place is
    // returned and the name ignored; otherwise one is made from the template.
    GuiObject* first = own->GetChildGuiObj(1, "UI/Item", "a");
    GuiObject* second = own->GetChildGuiObj(2, "UI/Item", "b");
    EXPECT_NE(first, second);
    EXPECT_EQ(own->GetTransform()->GetChildCount(), 2);
    GuiObject* third = own->GetChildGuiObj(3, "UI/Item", "c");
    EXPECT_EQ(own->GetTransform()->GetChildCount(), 3);
    EXPECT_EQ(own->GetChildGuiObj(3, "UI/Item", "ignored"), third);
    EXPECT_EQ(own->GetChildGuiObj(1, "UI/Item", "ignored"), first);

    own->ResetChildGuiObj();
    EXPECT_FALSE(first->GetGameObject()->GetActiveSelf());
    own->DestroySubGui("b");
    // The destroyed child leaves the hierarchy by the end of this frame. The reset only
    // deactivated the others, so two still count.
    world.RunFrame();
    EXPECT_EQ(own->GetTransform()->GetChildCount(), 2);

    GuiControl* fading = screen->GetControl(4);
    // The name moves to the new widget along with the object, which is why fading can destroy "c"
    // by name below.
    own->ChangeSubGuiParent("c", fading);
    EXPECT_EQ(third->GetTransform()->GetParent(), fading->GetTransform());
    EXPECT_EQ(third->GetParentControl(), own) << "the first parent stays named";
    fading->DestroySubGui("c");
    world.RunFrame();
    EXPECT_EQ(fading->GetTransform()->GetChildCount(), 0);
}

TEST_F(WidgetTest, ASubScreenTemplateWithoutAScreenObjectFails) {
    GuiControl* own = screen->GetControl(1);
    EXPECT_THROW(own->CreateSubGui("UI/NoScreen", "", false), AssetError);
    world.RunFrame();
    EXPECT_EQ(own->GetTransform()->GetChildCount(), 0);
}

TEST_F(WidgetTest, ClearingTheScreenDestroysItsWidgetsSubScreens) {
    GuiObject* item = screen->GetControl(1)->CreateSubGui("UI/Item", "", false);
    // The handle turns empty once its object is destroyed, so it can still be tested when the raw
    // item pointer can no longer be used.
    const Handle<GameObject> itemObject(item->GetGameObject());
    scene->UnloadGuiObject("Widgets");
    world.RunFrame();
    EXPECT_FALSE(itemObject);
}

TEST_F(WidgetTest, AnAnchoredMoveIsLinearWithEaseOneAndCallsItsCallback) {
    GuiControl* own = screen->GetControl(1);
    own->SetAnchorPosition(0, 0);
    int done = 0;
    own->ToTargetAnchoredPosition(100, 50, 0.5f, Count(done), 1);
    // With linear easing, 0.2 of 0.5 s is 40 percent of the way, so targets of 100 and 50 give 40
    // and 20.
    Step(2);
    EXPECT_NEAR(own->GetRectTransform()->GetAnchoredPosition().x, 40.0f, 1e-3);
    EXPECT_NEAR(own->GetRectTransform()->GetAnchoredPosition().y, 20.0f, 1e-3);
    Step(3);
    EXPECT_NEAR(own->GetRectTransform()->GetAnchoredPosition().x, 100.0f, 1e-3);
    EXPECT_EQ(done, 1);
    own->ToTargetAnchoredPosition(0, 0, 0.5f, nullptr, 1);
    Step(6);
    EXPECT_NEAR(own->GetRectTransform()->GetAnchoredPosition().x, 0.0f, 1e-3);
}

TEST_F(WidgetTest, EffectEventsReachTheScript) {
    GuiControl* own = screen->GetControl(1);
    std::vector<std::string> events;
    own->SetOnRegistEffectPlayerEvent([&](std::string a_event) { events.push_back(a_event); });
    own->GetGameObject()->SendMessage("RegistEffectPlayerEvent", std::string("hit"));
    EXPECT_EQ(events, std::vector<std::string>{"hit"});
}

TEST_F(WidgetTest, OwnersAreFoundUpTheHierarchy) {
    GuiControl* own = screen->GetControl(1);
    GuiObject* item = own->CreateSubGui("UI/Item", "", false);
    // The search climbs from the given transform: the nearest widget above the sub-screen is own,
    // while the nearest screen is the sub-screen itself.
    EXPECT_EQ(Utility::FindGuiCtrlOwner(item->GetTransform()), own);
    EXPECT_EQ(Utility::FindGuiObjectOwner(item->GetTransform(), 0), item);
    EXPECT_EQ(Utility::FindGuiObjectOwner(own->GetTransform(), 0), screen);
    EXPECT_EQ(Utility::FindGuiCtrlOwner(nullptr), nullptr);
}

}  // namespace
}  // namespace korvane
