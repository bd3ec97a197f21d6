/*
 * Exercises screens as a scene manages them: loading and unloading by name, layers and orders,
 * fades, callbacks, and the root's canvas and cameras. A screen is loaded closed and hidden; Show
 * and Hide then move it through its states, at once or over a fade that Step carries forward. Its
 * canvas order is its layer times 1000 plus its open order, so open orders from 1 to 999 stay
 * inside their layer's band. Each scene lists the names of its fading screens, and the manager
 * reports whether any are left.
 */
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/UIRootManager.h"

namespace korvane {
namespace {

class ScreenTest : public test::GuiTest {
protected:
    ScreenTest() : scene(manager->CreateGuiScene("Main")) {}

    // The screen is shown without a fade, so it counts as open for the order tests at once, while
    // its open order is still 0.
    GuiObject* Open(const std::string& a_name, EGuiLayer a_layer = EGuiLayer::Middle) {
        GuiObject* screen = scene->LoadGuiObject(a_name, "UI/Plain");
        screen->Show(false, nullptr);
        screen->SetOpenLayer(a_layer);
        return screen;
    }
    GuiObject::FinishedCallback Count(int& a_calls) {
        return [&a_calls] { ++a_calls; };
    }

    std::shared_ptr<GuiScene> scene;
};

TEST_F(ScreenTest, ScreensLoadOnceUnderTheUIRootClosedAndHidden) {
    ASSERT_NE(manager->GetUIRoot(), nullptr);
    GuiObject* first = scene->LoadGuiObject("Lobby", "UI/Plain");
    EXPECT_EQ(scene->LoadGuiObject("Lobby", "UI/Plain"), first);
    EXPECT_EQ(first->GetTransform()->GetParent(), manager->GetUIRoot()->GetTransform());
    EXPECT_EQ(first->GetGameObject()->GetName(), "Lobby");
    EXPECT_EQ(first->GetState(), EGuiState::Closed);
    EXPECT_FALSE(first->GetGameObject()->GetActiveSelf());
    ASSERT_NE(first->GetCanvas(), nullptr);
    EXPECT_TRUE(first->GetCanvas()->GetOverrideSorting());
    // Asking for a scene under a name already in use returns the existing one.
    EXPECT_EQ(manager->CreateGuiScene("Main"), scene);

    scene->UnloadGuiObject("Lobby");
    // No frame runs between the unload and this load, so unloading has to free the name at once.
    GuiObject* second = scene->LoadGuiObject("Lobby", "UI/Plain");
    EXPECT_NE(second, first) << "a new instance once the first was unloaded";
}

TEST_F(ScreenTest, ATemplateWithoutAScreenObjectFailsAndLeavesNothing) {
    const int children = manager->GetUIRoot()->GetTransform()->GetChildCount();
    EXPECT_THROW(scene->LoadGuiObject("Broken", "UI/NoScreen"), AssetError);
    EXPECT_THROW(scene->LoadGuiObject("Missing", "UI/NoSuchTemplate"), AssetError);
    EXPECT_TRUE(scene->GetGuiInfos().empty());
    EXPECT_EQ(scene->FindGuiObject("Broken"), nullptr);
    // The instance made before the failure is gone only after a frame, so the hierarchy is checked
    // after this call.
    world.RunFrame();
    EXPECT_EQ(GameObject::Find("NoScreen"), nullptr) << "the instance was destroyed";
    EXPECT_EQ(manager->GetUIRoot()->GetTransform()->GetChildCount(), children);
}

TEST_F(ScreenTest, OpenOrdersOutsideOneTo999AreRefused) {
    GuiObject* screen = Open("A");
    screen->SetOpenOrder(7);
    // The values lie just below, just above and well below the accepted range; a refused one
    // leaves the earlier 7 in force.
    for (int refused : {0, 1000, -5}) {
        screen->SetOpenOrder(refused);
        EXPECT_EQ(screen->GetOpenOrder(), 7) << refused;
    }
    screen->SetOpenOrder(999);
    EXPECT_EQ(screen->GetCanvas()->GetSortingOrder(), 999 + 3 * 1000);
    // Top is layer 5, so the canvas moves to 5 * 1000 + 999 = 5999. An order of 1000 would reach
    // into the next layer's band.
    screen->SetOpenLayer(EGuiLayer::Top);
    EXPECT_EQ(screen->GetCanvas()->GetSortingOrder(), 5999);
}

TEST_F(ScreenTest, MoveToFrontRaisesTheOnlyScreenAndRenumbersTheLayerWhenItRunsOut) {
    GuiObject* only = Open("Only");
    // The new order is the highest among the layer's open screens plus one: 0 + 1 = 1 here and 1 +
    // 1 = 2 on the second call.
    only->MoveToFront();
    EXPECT_EQ(only->GetOpenOrder(), 1);
    only->MoveToFront();
    EXPECT_EQ(only->GetOpenOrder(), 2) << "the screen itself counts";

    // Two more screens in a second scene, then the layer runs out of orders.
    const std::shared_ptr<GuiScene> other = manager->CreateGuiScene("Other");
    GuiObject* b = other->LoadGuiObject("B", "UI/Plain");
    b->Show(false, nullptr);
    b->SetOpenOrder(500);
    GuiObject* c = scene->LoadGuiObject("C", "UI/Plain");
    c->Show(false, nullptr);
    c->SetOpenOrder(999);
    GuiObject* closed = scene->LoadGuiObject("Closed", "UI/Plain");
    closed->SetOpenOrder(900);

    // The highest open order is 999, and 1000 would be out of range. The open screens are
    // therefore renumbered from 1, giving Only 1, C 2 and B 3, and then Only takes 3 + 1 = 4.
    only->MoveToFront();
    // Scene order first, then load order: Only and C in Main, then B in Other.
    EXPECT_EQ(only->GetOpenOrder(), 4);
    EXPECT_EQ(c->GetOpenOrder(), 2);
    EXPECT_EQ(b->GetOpenOrder(), 3);
    EXPECT_EQ(closed->GetOpenOrder(), 900) << "a closed screen keeps its order";
    EXPECT_EQ(only->GetCanvas()->GetSortingOrder(), 3004);
}

TEST_F(ScreenTest, OrderOperationsLeaveNodesAlone) {
    GuiObject* parent = Open("Parent");
    parent->SetOpenOrder(5);
    GuiObject* node = parent->CreateSubGui("UI/Item", "", false);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetGuiObjectType(), EGuiObjectType::Node);
    EXPECT_EQ(node->GetCanvas(), nullptr) << "a node draws in its parent's canvas";
    // These three calls would change a screen, but a node ignores them and keeps order 0 and layer
    // Middle.
    node->SetOpenOrder(9);
    node->MoveToFront(EGuiLayer::Top);
    node->SetOpenLayer(EGuiLayer::High);
    EXPECT_EQ(node->GetOpenOrder(), 0);
    EXPECT_EQ(node->GetGuiLayer(), EGuiLayer::Middle);
    EXPECT_EQ(parent->CreateSubGui("UI/Item", "", false), node) << "the key is the path";
}

TEST_F(ScreenTest, FadesRunThroughTheirStatesAndTheFadeList) {
    GuiObject* screen = scene->LoadGuiObject("Faded", "UI/Faded");
    int opened = 0;
    int closed = 0;
    screen->Show(true, Count(opened));
    EXPECT_EQ(screen->GetState(), EGuiState::FadeIn);
    EXPECT_TRUE(screen->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(manager->FadeInOrOutGuiObjectListIsEmpty());
    // Five frames play the 0.5 s slide to its end, but the callback and the change to Opened wait
    // for the sixth tick.
    Step(5);
    EXPECT_EQ(opened, 0);
    Step();
    EXPECT_EQ(screen->GetState(), EGuiState::Opened);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(manager->FadeInOrOutGuiObjectListIsEmpty());

    screen->Show(true, Count(opened));
    EXPECT_EQ(opened, 1) << "showing an open screen calls nothing";
    screen->Hide(true, Count(closed));
    EXPECT_EQ(screen->GetState(), EGuiState::FadeOut);
    // The fade-out is already running, so the two calls lead to one close and one counted
    // callback.
    screen->Hide(true, Count(closed));
    Step(6);
    EXPECT_EQ(screen->GetState(), EGuiState::Closed);
    EXPECT_FALSE(screen->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(closed, 1);
    screen->Hide(false, Count(closed));
    EXPECT_EQ(closed, 1) << "hiding a closed screen calls nothing";
    EXPECT_TRUE(manager->FadeInOrOutGuiObjectListIsEmpty());
}

TEST_F(ScreenTest, AFadeCutShortStaysListedUntilALaterFadeEnds) {
    GuiObject* screen = scene->LoadGuiObject("Faded", "UI/Faded");
    screen->Show(false, nullptr);
    int closed = 0;
    screen->Hide(true, Count(closed));
    Step(2);
    // Showing at once replaces the fade-out after 0.2 s. The name stays in the fade list, since it
    // is taken out when a fade runs to its end or the screen is unloaded.
    screen->Show(false, nullptr);
    EXPECT_EQ(screen->GetState(), EGuiState::Opened);
    EXPECT_FALSE(manager->FadeInOrOutGuiObjectListIsEmpty()) << "no fade has ended";
    // Eight frames are more than the old fade still needed, so an end that was not cancelled would
    // show up as a closed screen or a counted callback.
    Step(8);
    EXPECT_EQ(screen->GetState(), EGuiState::Opened) << "the cancelled fade-out never closes it";
    EXPECT_TRUE(screen->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(closed, 0);

    // Showing with a fade during a fade-out replaces it with the fade-in.
    screen->Hide(true, nullptr);
    Step(2);
    screen->Show(true, nullptr);
    EXPECT_EQ(screen->GetState(), EGuiState::FadeIn);
    // This cuts the third fade short, after two fade-outs, and the list must still hold the name
    // once.
    screen->Hide(false, nullptr);
    EXPECT_EQ(scene->GetFadeList(), std::vector<std::string>{"Faded"}) << "listed once";
    screen->Show(true, nullptr);
    Step(6);
    EXPECT_EQ(screen->GetState(), EGuiState::Opened);
    EXPECT_TRUE(manager->FadeInOrOutGuiObjectListIsEmpty()) << "a later fade ran to its end";

    screen->Hide(true, nullptr);
    screen->Show(false, nullptr);
    scene->UnloadGuiObject("Faded");
    EXPECT_TRUE(manager->FadeInOrOutGuiObjectListIsEmpty())
        << "an unloaded screen's fade never ends, nor one it had cut short";
}

TEST_F(ScreenTest, APlainScreenOpensAndClosesAtOnceWhenAFadeIsAsked) {
    GuiObject* screen = scene->LoadGuiObject("Plain", "UI/Plain");
    int calls = 0;
    // The template has no fade effects, so the state changes and the callback runs within the
    // call, without a Step.
    screen->Show(true, Count(calls));
    EXPECT_EQ(screen->GetState(), EGuiState::Opened);
    screen->Hide(true, Count(calls));
    EXPECT_EQ(screen->GetState(), EGuiState::Closed);
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenTest, CallbacksMayUnloadTheirScreenOrDestroyTheirScene) {
    GuiObject* screen = scene->LoadGuiObject("Faded", "UI/Faded");
    GuiObject* other = scene->LoadGuiObject("Plain", "UI/Plain");
    other->Show(false, nullptr);
    // The callback unloads the screen whose fade is just ending, from inside the manager's tick.
    // The sixth tick does this, and the seventh has to run without the screen.
    screen->Show(true, [&] { scene->UnloadGuiObject("Faded"); });
    Step(7);
    EXPECT_EQ(scene->FindGuiObject("Faded"), nullptr);

    int ticks = 0;
    // Destroying the scene from its own tick ends its ticking, hence one tick in three steps. The
    // fixture's shared_ptr keeps the object alive, so its info list can still be read afterwards.
    scene->SetOnTick([&](int) {
        ++ticks;
        manager->DestroyGuiScene("Main");
    });
    Step(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(manager->GetGuiScene("Main"), nullptr);
    EXPECT_TRUE(scene->GetGuiInfos().empty());
}

TEST_F(ScreenTest, OnTickGetsWholeMilliseconds) {
    std::vector<int> got;
    scene->SetOnTick([&](int a_ms) { got.push_back(a_ms); });
    // The 16.9 ms are cut down to 16, not rounded up to 17.
    manager->Tick(0.0169f);
    manager->Tick(0.5f);
    EXPECT_EQ(got, (std::vector<int>{16, 500}));
}

TEST_F(ScreenTest, NamedEffectsPlayOnlyWhileOpen) {
    GuiObject* screen = scene->LoadGuiObject("Faded", "UI/Faded");
    std::vector<GuiObject*> ended;
    const GuiObject::EffectCallback record = [&](GuiObject* a_object, int, int) { ended.push_back(a_object); };
    // The screen is still closed, so this request is dropped and not kept for later: only the
    // second call, made after Show, reports an end.
    screen->PlayEffect("pop", record, EDirectorWrapMode::None, EDirectorUpdateMode::GameTime);
    EXPECT_EQ(screen->GetGuiEffectPlayer().GetCurrentEffect(), nullptr);
    screen->Show(false, nullptr);
    screen->PlayEffect("pop", record, EDirectorWrapMode::None, EDirectorUpdateMode::GameTime);
    Step(7);
    EXPECT_EQ(ended, std::vector<GuiObject*>{screen});
}

TEST_F(ScreenTest, AnchorsAreFractionsOfTheScreenWidth) {
    Camera::SetScreenSize({1080, 1920});
    GuiObject* screen = Open("A");
    screen->SetAnchorMin(108, 0);
    EXPECT_FLOAT_EQ(screen->GetRectTransform()->GetAnchorMin().x, 0.1f);
    // The y value is divided by the width too: 108 / 1080 = 0.1, where the height of 1920 would
    // give about 0.056.
    screen->SetAnchorMin(0, 108);
    EXPECT_FLOAT_EQ(screen->GetRectTransform()->GetAnchorMin().y, 0.1f);
    // The x inset counts from the right edge: 1 - 108 / 1080 = 0.9.
    screen->SetAnchorMax(108, 55);
    EXPECT_FLOAT_EQ(screen->GetRectTransform()->GetAnchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(screen->GetRectTransform()->GetAnchorMax().y, 1.0f);
}

TEST(CanvasAdaptation, MatchesHeightOnlyOnScreensWiderThanTheDesign) {
    struct Case {
        int width, height;
        float match;
    };
    // The design ratio 768 / 1366 is about 0.5622. At 0.5625, 1080x1920 is just wider and gives 1,
    // while 1080x2340 is about 0.46 and gives 0. The design size itself counts as not wider.
    for (const Case& c : {Case{1080, 1920, 1}, Case{1536, 2048, 1}, Case{1080, 2340, 0}, Case{768, 1366, 0}})
        EXPECT_EQ(GuiCanvasAdaptation::MatchFor(768, 1366, c.width, c.height), c.match) << c.width << "x" << c.height;
}

TEST_F(ScreenTest, TheModelCameraGoesOnWithoutItsLight) {
    const auto* root = manager->GetUIRoot()->GetComponent<UIRootManager>();
    ASSERT_NE(root, nullptr);
    // The flag switches the model camera only; the light stays disabled, as the template has it.
    manager->SetLightAnd3DCamera(true);
    EXPECT_TRUE(root->camera->GetEnabled());
    EXPECT_FALSE(root->light->GetEnabled());
    manager->SetLightAnd3DCamera(false);
    EXPECT_FALSE(root->camera->GetEnabled());
    ASSERT_NE(manager->GetUiCamera(), nullptr);
    EXPECT_EQ(manager->GetUiCamera()->GetGameObject()->GetName(), "UICamera");
}

}  // namespace
}  // namespace korvane
