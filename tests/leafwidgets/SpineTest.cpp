/*
 * Follows the skeleton widget through loading, playback, skin changes and drawing. Playback tests
 * advance time with Step, 0.1 s a frame, and compare it with the fixture's animation lengths of
 * 0.5 s for "win" and 0.3 s for "idle". Skin tests check that the chosen skin and any replaced
 * attachment end up in a runtime atlas that the skeleton then draws from. Drawing tests read
 * pixels of the rendered frame, which ties position, scale and sorting order together. The widget
 * has to be valid before State or Bones is used, as both dereference it.
 */
#include <string>
#include <vector>

#include "SpineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/GuiSpine.h"

namespace korvane {
namespace {

using test::SpineTest;

TEST_F(SpineTest, ThePathLoadsTheSkeletonUnderTheWidgetOnceAndAnEmptyPathUnloadsIt) {
    ASSERT_NE(spine, nullptr);
    GameObject* figure = spine->GetSpineObject();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(spine->GetSkeletonAnimation(), nullptr);
    EXPECT_EQ(figure->GetTransform()->GetParent(), spine->GetTransform());
    // The scale applies to x and y; z stays 1.
    EXPECT_EQ(figure->GetTransform()->GetLocalScale(), (Vector3{2, 2, 1})) << "the template's scale";
    ASSERT_NE(spine->GetCurrentSkin(), nullptr);
    EXPECT_EQ(spine->GetCurrentSkin()->GetName(), "base");
    EXPECT_EQ(Bones().GetSkin()->GetName(), "base");

    spine->SetSpinePath("Spines/figure");
    EXPECT_EQ(spine->GetSpineObject(), figure) << "the same path does not reload";

    // The handle reads null once the object is gone, which a raw pointer could not tell. It is
    // looked at after a frame has run.
    const Handle<GameObject> old(figure);
    spine->SetSpinePath("");
    Step();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(spine->GetSkeletonAnimation(), nullptr);
    // With no skeleton loaded these calls must do nothing.
    spine->PlayAnim("win", false, nullptr);  // nothing to play, and no failure
    spine->SetCurrentSkin("green");

    // Two ways to end up without a skeleton: a missing template leaves no object at all, while one
    // without the component leaves its object in place.
    spine->SetSpinePath("Spines/missing");
    EXPECT_EQ(spine->GetSpineObject(), nullptr);
    spine->SetSpinePath("Spines/empty");
    EXPECT_NE(spine->GetSpineObject(), nullptr);
    EXPECT_EQ(spine->GetSkeletonAnimation(), nullptr) << "a template without a skeleton shows nothing more";

    spine->SetSpinePath("Spines/figure");
    ASSERT_NE(spine->GetSkeletonAnimation(), nullptr);
    // Takes effect on the loaded figure without a reload.
    spine->SetScale(0.5f);
    EXPECT_EQ(spine->GetSpineObject()->GetTransform()->GetLocalScale(), (Vector3{0.5f, 0.5f, 1}));
    // Clear removes the figure but keeps the path. Setting that path again therefore counts as no
    // change, and nothing loads.
    spine->Clear();
    EXPECT_EQ(spine->GetSpineObject(), nullptr);
    EXPECT_EQ(spine->GetSpinePath(), "Spines/figure");
    spine->SetSpinePath("Spines/figure");
    EXPECT_EQ(spine->GetSpineObject(), nullptr) << "after Clear the same path does not reload";
}

TEST_F(SpineTest, AOneShotCallsBackWithTheIdOnlyWhenItsOwnAnimationCompletes) {
    ASSERT_NE(spine, nullptr);
    std::vector<int> calls;
    std::vector<std::string> events;
    spine->SetOnEvent([&events](std::string a_name) { events.push_back(std::move(a_name)); });
    spine->PlayAnim("win", false, [&calls](int a_id) { calls.push_back(a_id); });
    // Put on track 1 past the widget, so that a different animation completes first, at 0.3 s,
    // while "win" runs on to 0.5 s on track 0.
    State().SetAnimation(1, "idle", false);

    Step(4);  // 0.4 s: "idle" has completed, "win" not yet
    EXPECT_TRUE(State().GetCurrent(1)->IsComplete());
    EXPECT_TRUE(calls.empty()) << "another animation's completion does not call back";
    EXPECT_EQ(events, (std::vector<std::string>{"cheer"}));
    // Time is now 0.6 s, past the end of "win". The callback receives 7, the widget's id in the
    // template.
    Step(2);
    EXPECT_EQ(calls, (std::vector<int>{7}));
    // Plays the same animation to its end without PlayAnim. The old callback would add a second 7
    // if it were still held.
    State().SetAnimation(0, "win", false);
    Step(6);
    EXPECT_EQ(calls, (std::vector<int>{7})) << "dropped after its call";

    // The negated id would show up as -7 if this callback ever ran. The next PlayAnim replaces it,
    // and then a "win" on track 1 completes within the six frames and must find nothing to call.
    spine->PlayAnim("win", false, [&calls](int a_id) { calls.push_back(-a_id); });
    spine->PlayAnim("idle", true, nullptr);
    State().SetAnimation(1, "win", false);
    Step(6);
    EXPECT_EQ(calls, (std::vector<int>{7})) << "dropped by the next PlayAnim";
}

TEST_F(SpineTest, ACallbackMayDestroyTheScreenThatHoldsTheWidget) {
    ASSERT_NE(spine, nullptr);
    int calls = 0;
    // The callback destroys the scene, and with it the widget that is making the call. After
    // calling back, the widget must not touch its own members, nor may the animation update that
    // led here rely on them.
    spine->PlayAnim("idle", false, [this, &calls](int) {
        ++calls;
        manager->DestroyGuiScene("Main");
    });
    // "idle" completes at 0.3 s, so the remaining frames run with the widget gone. From then on
    // screen and spine point at destroyed objects, and the checks use the manager and the local
    // counter instead.
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->GetGuiScene("Main"), nullptr);
}

TEST_F(SpineTest, BackwardsPlaysOnANewTrackAndStoppingHoldsTime) {
    ASSERT_NE(spine, nullptr);
    spine->PlayAnim("idle", true, nullptr);
    ASSERT_EQ(State().GetTracks().size(), 1u);
    // The looping "idle" stays on track 0 and "win" goes to track 1. The time scale belongs to the
    // whole state, so -1 turns both around.
    spine->PlayBackAnim("win", false);
    ASSERT_EQ(State().GetTracks().size(), 2u);
    ASSERT_NE(State().GetCurrent(1), nullptr);
    EXPECT_EQ(State().GetCurrent(1)->GetAnimationName(), "win");
    EXPECT_EQ(State().timeScale, -1.0f) << "every track plays backwards";
    EXPECT_EQ(State().GetCurrent(0)->GetAnimationName(), "idle");

    // Stopping does not clear the track: it puts the named animation on track 0 without looping
    // and sets the time scale to 0, which freezes the pose.
    spine->StopAnim("win");
    EXPECT_EQ(State().GetCurrent(0)->GetAnimationName(), "win");
    EXPECT_FALSE(State().GetCurrent(0)->GetLoop());
    EXPECT_EQ(State().timeScale, 0.0f);
    // Compared exactly after three frames, because a time scale of 0 must add nothing at all.
    const float held = State().GetCurrent(0)->GetTrackTime();
    Step(3);
    EXPECT_EQ(State().GetCurrent(0)->GetTrackTime(), held);

    spine->PlayAnim("idle", true, nullptr);
    EXPECT_EQ(State().timeScale, 1.0f) << "playing again runs forwards at normal speed";
    spine->StopAnim("");
    // The two calls end differently: after StopAnim track 0 still has an entry, after PlayBackAnim
    // it has none.
    ASSERT_NE(State().GetCurrent(0), nullptr);
    EXPECT_NE(State().GetCurrent(0)->GetAnimationName(), "idle") << "the empty animation";
    spine->PlayBackAnim("", false);
    EXPECT_EQ(State().GetCurrent(0), nullptr);
}

TEST_F(SpineTest, SkinsAndReplacedAttachmentsAreRepackedIntoOneAtlas) {
    ASSERT_NE(spine, nullptr);
    // Skins look attachments up by slot index and name, so the index is kept for the checks below.
    const int head = Bones().FindSlotIndex("head");
    // No atlas is built until a skin or an attachment changes.
    EXPECT_EQ(spine->GetRuntimeAtlas(), nullptr);

    spine->SetCurrentSkin("green");
    ASSERT_NE(spine->GetRuntimeAtlas(), nullptr);
    // The widget reports the skin that was asked for, while the skeleton wears a repacked copy
    // under another name.
    EXPECT_EQ(spine->GetCurrentSkin()->GetName(), "green");
    EXPECT_EQ(Bones().GetSkin()->GetName(), "Repacked skin");
    // The renderer must use the new atlas too, since the repacked regions refer to places in it
    // and not in the figure's original texture.
    EXPECT_EQ(spine->GetSkeletonAnimation()->GetOverrideTexture(), spine->GetRuntimeAtlas());
    const std::shared_ptr<Attachment> shown = Bones().GetSlots()[head]->GetAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetRegion().texture, spine->GetRuntimeAtlas());
    EXPECT_EQ(Bones().GetSlots()[Bones().FindSlotIndex("body")]->GetAttachment()->GetRegion().texture,
              spine->GetRuntimeAtlas())
        << "the default skin's attachments are packed too";

    // Holding the shared pointer keeps this atlas alive, so a later one cannot get the same
    // address and the comparisons below stay meaningful.
    const std::shared_ptr<Texture> greenAtlas = spine->GetRuntimeAtlas();
    // In turn: an unknown skin, an attachment name the skin lacks, and a sprite with no file. None
    // may cause a repack.
    spine->SetCurrentSkin("purple");
    spine->ChangeAttachment("green", "head", "missing", "Textures/gold");
    spine->ChangeAttachment("green", "head", "head", "Textures/nothing");
    EXPECT_EQ(spine->GetRuntimeAtlas(), greenAtlas) << "unknown names and sprites change nothing";
    EXPECT_EQ(spine->GetDynamicSkin(), nullptr);

    // A successful replacement goes into a separate skin named "Dynamic", so the skeleton data's
    // own "green" skin can keep its head. The atlas is built anew to hold the gold picture.
    spine->ChangeAttachment("green", "head", "head", "Textures/gold");
    ASSERT_NE(spine->GetDynamicSkin(), nullptr);
    EXPECT_EQ(spine->GetDynamicSkin()->GetName(), "Dynamic");
    EXPECT_NE(spine->GetDynamicSkin()->GetAttachment(head, "head"), nullptr);
    ASSERT_NE(spine->GetRuntimeAtlas(), greenAtlas);
    // The gold picture now sits in the atlas where the head reads it (rectangles count from the
    // bottom, the read-back rows from the top).
    const Image packed = spine->GetRuntimeAtlas()->ReadPixels();
    const glm::vec4 rect = Bones().GetSlots()[head]->GetAttachment()->GetRegion().rect;
    // Samples one pixel inside the rectangle's corner and turns the row over. With a height of 64
    // and rect.y of 10, the row is 64 - 1 - 11 = 52.
    const int row = packed.GetHeight() - 1 - (static_cast<int>(rect.y) + 1);
    EXPECT_EQ(glm::ivec4(packed.GetPixel(static_cast<int>(rect.x) + 1, row)), glm::ivec4(255, 200, 0, 255));

    // Removing the last replacement empties the dynamic skin but does not drop it.
    spine->RemoveAttachment("head", "head");
    EXPECT_TRUE(spine->GetDynamicSkin()->IsEmpty());

    // A known skin and slot with an unknown attachment name clears the slot.
    spine->SetSlotAttachment("green", "head", "gone");
    EXPECT_EQ(Bones().GetSlots()[head]->GetAttachment(), nullptr);
    spine->SetSlotAttachment("green", "head", "head");
    // The same object as in the skeleton data, so setting a slot directly bypasses the repacked
    // copy.
    EXPECT_EQ(Bones().GetSlots()[head]->GetAttachment(),
              Bones().GetData().FindSkin("green")->GetAttachment(head, "head"));
    spine->SetSlotAttachment("green", "tail", "head");
    spine->SetSlotAttachment("purple", "head", "");
    EXPECT_NE(Bones().GetSlots()[head]->GetAttachment(), nullptr) << "unknown skins and slots change nothing";
}

TEST_F(SpineTest, TheRepackedFigureIsDrawnWithItsReplacedHead) {
    ASSERT_NE(spine, nullptr);
    // Forty UI units to the skeleton's unit, so the figure covers many pixels of the 160 x 120 screen.
    spine->SetScale(40);
    // Replaces the head of the skin the figure starts in, with no SetCurrentSkin call before it.
    spine->ChangeAttachment("base", "head", "head", "Textures/gold");
    // The figure draws with its screen's canvas, in the canvas's order, seen by the canvas's camera: its body
    // fills (-0.5, -0.5)..(0.5, 0.5) and its head of 0.5 stands on the neck half a unit up.
    Step();  // the UI root takes its place on the screen in the first frame
    // Read after the frame above, because the figure's world position and scale depend on where
    // the UI root was placed.
    const Vector3 at = spine->GetSpineObject()->GetTransform()->GetPosition();
    const Vector3 scale = spine->GetSpineObject()->GetTransform()->GetLossyScale();
    // The widget's nearest canvas need not be the root one, so the camera is taken from the root
    // canvas.
    Canvas* canvas = spine->GetGameObject()->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    const Camera* camera = canvas->GetRootCanvas()->GetEventCamera();
    const Image picture = Frame();
    // Leaves the picture on disk for viewing; no check depends on it.
    picture.SavePng(std::string(KORVANE_SOURCE_DIR) + "/build/widget-skeleton.png");
    // Takes a point in skeleton units, scales and shifts it into the world, then projects it with
    // the canvas's camera to find the pixel.
    auto pixelAt = [&](float a_x, float a_y) {
        const Vector2 screenPoint =
            RectTransformUtility::WorldToScreenPoint(camera, {at.x + a_x * scale.x, at.y + a_y * scale.y, at.z});
        return test::At(picture, static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    };
    EXPECT_EQ(pixelAt(0, -0.2f), glm::ivec4(255, 0, 0, 255)) << "the body, from the atlas";
    // The body ends at 0.5, so at 0.6 the head alone can give the colour.
    EXPECT_EQ(pixelAt(0, 0.6f), glm::ivec4(255, 200, 0, 255)) << "the gold head";
}

TEST_F(SpineTest, TheFigureSortsWithItsScreenOverItsBackgroundAndUnderLaterSiblings) {
    // The figure's 40-pixel body is centred on the screen; a green strip listed after it covers x 90..110.
    files["UI/Backed.template"] = R"({"root": {"name": "Backed", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}, {"type": "GuiObject"}],
        "children": [
          {"name": "Hero", "components": [{"type": "RectTransform"},
            {"type": "GuiSpine", "fields": {"m_nID": 8, "m_scale": 40, "m_strSpinePath": "Spines/figure"}}]},
          {"name": "Cover", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [20, 0], "sizeDelta": [20, 100]}},
            {"type": "Image", "fields": {"color": [0, 1, 0, 1]}}]}]}})";
    ASSERT_NE(screen, nullptr);
    // Hides the fixture's own screen, whose figure would otherwise share the picture.
    screen->Hide(false, nullptr);
    GuiObject* backed = scene->LoadGuiObject("Backed", "UI/Backed");
    ASSERT_NE(backed, nullptr);
    backed->Show(false, nullptr);
    backed->MoveToFront();
    // Lets the new screen be laid out and sorted before it is drawn.
    Step();
    const Image picture = Frame();
    // The centre is x 80, so the body covers 60 to 100. At x 70 it lies over the blue background
    // alone, at 95 the strip from 90 to 110 covers it, and at 40 there is just background.
    EXPECT_EQ(test::At(picture, 70, 60), glm::ivec4(255, 0, 0, 255)) << "the body, over the screen's background";
    EXPECT_EQ(test::At(picture, 95, 60), glm::ivec4(0, 255, 0, 255)) << "the later sibling, over the body";
    EXPECT_EQ(test::At(picture, 40, 60), glm::ivec4(0, 0, 255, 255));

    auto* figure = dynamic_cast<GuiSpine*>(backed->GetControl(8));
    ASSERT_NE(figure, nullptr);
    // The skeleton's renderer gets the screen's order value plus the offset, here 2 more.
    figure->SetSortingOrderOffset(2);
    EXPECT_EQ(figure->GetSkeletonAnimation()->GetSortingOrder(), backed->GetSortingOrderValue() + 2)
        << "an offset lifts it as it lifts the other widgets";
}

}  // namespace
}  // namespace korvane
