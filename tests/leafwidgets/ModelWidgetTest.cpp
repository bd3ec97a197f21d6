/*
 * Drives the Gui3DModel widget through a real screen template, a stepped world and drawn frames,
 * first for its model and animator state and then for the pixels it shows. Both fixtures fill the
 * in-memory file map, load a screen from it and look the widget up by its control number. A test
 * then hands the widget a CombineSkin through UpdateActorMode, which builds the model that the
 * later calls pose, turn, scale or put on a layer. Anything that takes time moves on only through
 * Step or Frame, at a tenth of a second per frame.
 */
#include <cmath>

#include "LeafWidgetFixture.h"
#include "character/AnimationVariable.h"
#include "engine/animation/Animator.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/Gui3DModel.h"

namespace korvane {
namespace {

using AV = AnimationVariable;

// No transition joins the two states, so Cheer is reached only by being played by name. bDead
// starts out true, so finding it false after a model is built shows that the widget cleared it.
constexpr const char* kController = R"({
  "parameters": [{"name": "bIdle", "type": "bool"}, {"name": "bDead", "type": "bool", "default": true},
                 {"name": "bWin", "type": "bool"}, {"name": "bLose", "type": "bool"}],
  "layers": [{"name": "Base", "default": "Idle",
    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Cheer", "clip": {"length": 0.5}}]}]})";

// Holds a screen with one model widget and skins that differ in what they can do: the knight has
// an animator, the mage has none. The templates draw nothing, so these tests read object state and
// not pixels.
class ModelWidgetTest : public test::LeafWidgetTest {
protected:
    ModelWidgetTest() {
        // The loader's file source keeps a pointer to this map, so entries added after the base
        // constructor built the loader are still found. They must be in place before Load asks for
        // them.
        files["Anim/menu.controller"] = kController;
        files["Chars/knight.template"] = R"({"root": {"name": "Knight",
            "components": [{"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/menu"}}],
            "children": [{"name": "model"}]}})";
        files["Chars/mage.template"] = R"({"root": {"name": "Mage", "children": [{"name": "model"}]}})";
        files["Parts/wing.template"] = R"({"root": {"name": "Wing"}})";
        // m_nID is the number that GetControl(3) looks up below. Lit and Off differ in being
        // active, which the layer test relies on.
        files["UI/Model.template"] =
            R"({"root": {"name": "Model", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [{"name": "Stage", "components": [{"type": "RectTransform"}, {"type": "Gui3DModel", "fields": {"m_nID": 3}}],
              "children": [{"name": "Lit", "components": [{"type": "RectTransform"}]},
                           {"name": "Off", "active": false, "components": [{"type": "RectTransform"}]}]}]}})";
        screen = Load("UI/Model");
        // A constructor cannot use ASSERT_NE, so a failed load leaves the widget null here and
        // each test checks it first.
        widget = screen ? dynamic_cast<Gui3DModel*>(screen->GetControl(3)) : nullptr;
        knight.skeleton = "Chars/knight";
    }

    // The model is a child of the widget, so this angle is relative to the widget. It needs a
    // shown model, as GetModel() is dereferenced unchecked.
    float Yaw() const { return widget->GetModel()->GetTransform()->GetLocalEulerAngles().y; }

    GuiObject* screen = nullptr;
    Gui3DModel* widget = nullptr;
    CombineSkin knight;
};

TEST_F(ModelWidgetTest, AChangedSkinRebuildsTheModelFacingTheViewerAndIdle) {
    ASSERT_NE(widget, nullptr);
    widget->UpdateActorMode(0, knight);
    GameObject* model = widget->GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform()->GetParent(), widget->GetTransform());
    EXPECT_NEAR(Yaw(), 180.0f, 1e-3f);
    ASSERT_NE(widget->GetAnimator(), nullptr);
    EXPECT_TRUE(widget->GetAnimator()->GetBool(AV::ANIM_IS_IDLE));
    EXPECT_FALSE(widget->GetAnimator()->GetBool(AV::ANIM_IS_DEAD));
    EXPECT_EQ(widget->GetLastAnimator(), AV::ANIM_IS_IDLE);

    CombineSkin sameLook = knight;
    sameLook.wing = "Parts/wing";  // a new wing with the same wing animation does not show
    widget->UpdateActorMode(1, sameLook);
    EXPECT_EQ(widget->GetModel(), model) << "kept";

    // The raw pointer must not be followed once the model is replaced; the handle can still be
    // asked and gives null after the object is gone.
    const Handle<GameObject> old(model);
    CombineSkin mage = knight;
    mage.skeleton = "Chars/mage";
    widget->UpdateActorMode(1, mage);
    Step();
    EXPECT_EQ(old.Get(), nullptr) << "the old model is destroyed";
    ASSERT_NE(widget->GetModel(), nullptr);
    EXPECT_EQ(widget->GetAnimator(), nullptr) << "a model without an animator";
    widget->PlayResult(1);  // nothing to pose, and no failure
    widget->SetAnimation("Cheer");

    // No Chars/ghost.template is in the map, so this load fails while a mage is showing. The mage
    // must go too, and must not stay under the new skin.
    CombineSkin missing = knight;
    missing.skeleton = "Chars/ghost";
    widget->UpdateActorMode(2, missing);
    EXPECT_EQ(widget->GetModel(), nullptr);
    ASSERT_NE(widget->GetSkin(), nullptr);
    EXPECT_EQ(widget->GetSkin()->skeleton, "Chars/ghost") << "the skin stays, no model is shown";

    widget->UpdateActorMode(0, knight);
    ASSERT_NE(widget->GetModel(), nullptr);
    widget->Clear();
    EXPECT_NE(widget->GetModel(), nullptr) << "clearing the widget keeps the model";
    widget->Dispose();
    EXPECT_EQ(widget->GetModel(), nullptr);
    EXPECT_EQ(widget->GetSkin(), nullptr);
    // With the model and skin gone, scaling and turning must simply do nothing.
    widget->SetModelScale(2, 2, 2);
    widget->UpdateModeRotation(1);
}

TEST_F(ModelWidgetTest, ADragSpinsTheModelOverOneSecondEasingOut) {
    ASSERT_NE(widget, nullptr);
    widget->UpdateActorMode(0, knight);
    widget->UpdateModeRotation(2);
    Step(5);
    // A drag of 2 turns the model 20 degrees the negative way. Five frames are 0.5 of the one
    // second, and 1 - 0.5 cubed is 0.875, so 17.5 degrees are done and the yaw is 162.5.
    EXPECT_NEAR(Yaw(), 180.0f - 20.0f * 0.875f, 0.05f) << "out-cubic at half time";
    Step(5);
    EXPECT_NEAR(Yaw(), 160.0f, 1e-3f);

    widget->SetModelRotation(10);
    widget->UpdateModeRotation(-40);
    Step(10);
    // A drag of -40 adds 400 degrees to 10, and 410 wraps to 50. Adding 360 before the remainder
    // keeps a negative reading from giving a negative result.
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 50.0f, 1e-2f) << "turned through all 400 degrees";

    widget->SetModelScale(1, 2, 3);
    EXPECT_EQ(widget->GetModel()->GetTransform()->GetLocalScale(), (Vector3{1, 2, 3}));
}

TEST_F(ModelWidgetTest, ResultsRaiseOneBoolAtATime) {
    ASSERT_NE(widget, nullptr);
    widget->UpdateActorMode(0, knight);
    Animator* animator = widget->GetAnimator();
    ASSERT_NE(animator, nullptr);
    struct Case {
        int result;
        int raised;
    };
    int previous = AV::ANIM_IS_IDLE;
    // 1 raises win and 2 raises lose, while 3 and -5 both fall back to idle. Idle stands between
    // the two outcomes, so every step changes the bool and the one before it can be checked as
    // lowered.
    for (const Case& test :
         {Case{1, AV::ANIM_IS_WIN}, Case{3, AV::ANIM_IS_IDLE}, Case{2, AV::ANIM_IS_LOSE}, Case{-5, AV::ANIM_IS_IDLE}}) {
        widget->PlayResult(test.result);
        EXPECT_TRUE(animator->GetBool(test.raised)) << test.result;
        if (previous != test.raised) {
            EXPECT_FALSE(animator->GetBool(previous)) << test.result;
        }
        EXPECT_EQ(widget->GetLastAnimator(), test.raised);
        previous = test.raised;
    }

    widget->SetAnimation("Cheer");
    // No frame is stepped in between, so SetAnimation has to switch the state at once.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Cheer");
    widget->SetAnimation("");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Cheer");
}

TEST_F(ModelWidgetTest, TheLayerReachesTheModelAndTheActiveObjectsOnly) {
    ASSERT_NE(widget, nullptr);
    LayerMask::SetLayerName(9, "ModelView");
    widget->UpdateActorMode(0, knight);
    // The inactive child's layer is read beforehand, so the test does not depend on what a
    // template without a layer gets.
    const int before = widget->GetTransform()->Find("Off")->GetGameObject()->GetLayer();
    widget->UpdateLayer("ModelView");
    EXPECT_EQ(widget->GetModel()->GetLayer(), 9);
    EXPECT_EQ(widget->GetGameObject()->GetLayer(), 9);
    EXPECT_EQ(widget->GetTransform()->Find("Lit")->GetGameObject()->GetLayer(), 9);
    EXPECT_EQ(widget->GetTransform()->Find("Off")->GetGameObject()->GetLayer(), before);
    widget->UpdateLayer("NoSuchLayer");
    EXPECT_EQ(widget->GetGameObject()->GetLayer(), 9);
    LayerMask::SetLayerName(9, "");
}

// A 60 x 60 stage in the middle of the 160 x 120 screen, over a blue background, shows a red cube 30 units
// wide; a green strip, listed after the stage, covers the stage's right part.
class ModelInScreenTest : public test::LeafWidgetTest {
protected:
    ModelInScreenTest() {
        // The base constructor has already made a manager with the plain root. It is destroyed
        // here and fetched again once the new root template, with its camera, is in the map; the
        // old pointer must not be used in between.
        GuiManager::Destroy();
        // The culling mask 32 is bit 5, the layer that the screen's objects are given below.
        files["UIRoot.template"] = R"({"root": {"name": "UIRoot", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [160, 120]}}, {"type": "Canvas"},
            {"type": "GraphicRaycaster"}, {"type": "UIRootManager", "fields": {"camera": {"ref": "eye"}}}],
            "children": [{"name": "ModelCamera", "components": [
              {"type": "Camera", "id": "eye", "enabled": false, "fields": {"cullingMask": 32, "clearFlags": 1}}]}]}})";
        files["Mat/red.mat"] = R"({"shader": "Unlit", "properties": {"_Color": {"color": [1, 0, 0, 1]}}})";
        files["Chars/cube.template"] = R"({"root": {"name": "Cube", "scale": [30, 30, 30], "components": [
            {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"materials": ["Mat/red"]}}]}})";
        // In screen pixels the stage covers x 50 to 110 and y 30 to 90, and the cover x 90 to 110.
        // The cube, 30 wide about the centre, covers x 65 to 95 and y 45 to 75.
        files["UI/Stage.template"] = R"({"root": {"name": "Screen", "layer": 5, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}, {"type": "GuiObject"}],
            "children": [
              {"name": "Stage", "layer": 5, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [60, 60]}},
                {"type": "RawImage", "enabled": false}, {"type": "Gui3DModel", "fields": {"m_nID": 1}}]},
              {"name": "Cover", "layer": 5, "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [20, 0], "sizeDelta": [20, 60]}},
                {"type": "Image", "fields": {"color": [0, 1, 0, 1]}}]}]}})";
        manager = GuiManager::Get();
        screen = Load("UI/Stage");
        widget = screen ? dynamic_cast<Gui3DModel*>(screen->GetControl(1)) : nullptr;
        cube.skeleton = "Chars/cube";
    }

    GuiObject* screen = nullptr;
    Gui3DModel* widget = nullptr;
    CombineSkin cube;
};

TEST_F(ModelInScreenTest, TheModelShowsInItsBoxInTheScreensDrawingOrder) {
    ASSERT_NE(widget, nullptr);
    const glm::ivec4 blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(test::At(Frame(), 75, 60), blue) << "no model, no picture";

    widget->UpdateActorMode(0, cube);
    widget->UpdateLayer("UI");
    manager->SetLightAnd3DCamera(true);
    // This picture is dropped and the colours are read from the next frame.
    Frame();
    const Image shown = Frame();
    EXPECT_EQ(test::At(shown, 75, 60), red) << "the model, in front of the screen's background";
    // This point lies just inside the cube's top-left corner, so a model drawn slightly too small
    // would miss it.
    EXPECT_EQ(test::At(shown, 66, 73), red) << "at the canvas's scale: 30 units wide";
    EXPECT_EQ(test::At(shown, 62, 60), blue) << "the box is clear around the model";
    EXPECT_EQ(test::At(shown, 60, 80), blue);
    // x 92 is within both the cube and the cover, so the colour tells which is drawn last.
    EXPECT_EQ(test::At(shown, 92, 60), green) << "a later sibling covers the model";
    ASSERT_NE(widget->GetView(), nullptr);
    EXPECT_EQ(widget->GetView()->GetWidth(), 60) << "one pixel of the picture for each of the screen";

    // The stage now covers x 10 to 70 and the cube x 25 to 55, so 35 is on the cube and 75 is
    // outside the stage.
    screen->GetTransform()->Find("Stage")->SetLocalPosition({-40, 0, 0});
    const Image moved = Frame();
    EXPECT_EQ(test::At(moved, 35, 60), red) << "the camera follows the box";
    EXPECT_EQ(test::At(moved, 75, 60), blue);

    widget->Dispose();
    EXPECT_EQ(test::At(Frame(), 35, 60), blue) << "the picture goes with the model";
}

}  // namespace
}  // namespace korvane
