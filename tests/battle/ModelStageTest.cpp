/*
 * Checks how a character is assembled from a CombineSkin and how the stage keeps models, shadows,
 * bubbles, a phantom and a loaded scene under numeric ids. The fixture first puts templates and a
 * controller into the in-memory project. A test then asks the stage for a model, usually advances
 * the world with Frames, and reads transforms, animator parameters or layers back. Objects that
 * should be gone are watched through handles, which turn false once their object is destroyed. A
 * frame lasts a sixtieth of a second, so frame counts double as durations.
 */
#include "BattleFixture.h"
#include "base/ErrorLog.h"
#include "battle/ChildEntity.h"
#include "battle/LightMapRender.h"
#include "battle/OtherScene.h"
#include "battle/RoundAction.h"
#include "battle/UIEntityModel.h"
#include "character/AnimationVariable.h"
#include "character/CharacterCombineSkinned.h"
#include "engine/animation/Animator.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"

namespace korvane {
namespace {

using AV = AnimationVariable;

// Idle and Unlock carry the AnimatorManager behaviour while Cheer does not, so leaving or entering
// those two states can change parameters. Cheer has no way out and does not loop, so it stays
// current after its half second. Unlock returns to Idle when its clip has played through.
// RandomIdle starts at 3 so that a test can tell the default from a value that was set.
constexpr const char* kController = R"({
  "parameters": [{"name": "bIdle", "type": "bool"}, {"name": "bDead", "type": "bool"},
                 {"name": "bMove", "type": "bool"}, {"name": "bWin", "type": "bool"},
                 {"name": "bLose", "type": "bool"}, {"name": "bUnlock", "type": "bool"},
                 {"name": "Select", "type": "int"}, {"name": "RandomIdle", "type": "int", "default": 3}],
  "layers": [{"name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true}, "behaviours": [{"type": "AnimatorManager"}]},
      {"name": "Cheer", "clip": {"length": 0.5}},
      {"name": "Unlock", "clip": {"length": 0.5}, "behaviours": [{"type": "AnimatorManager"}]}
    ],
    "transitions": [
      {"from": "Idle", "to": "Unlock", "conditions": [{"parameter": "bUnlock", "mode": "if"}]},
      {"from": "Idle", "to": "Cheer", "conditions": [{"parameter": "bWin", "mode": "if"}]},
      {"from": "Unlock", "to": "Idle", "hasExitTime": true, "exitTime": 1}
    ]}]})";

// Holds a skin with a skeleton and no parts, and a stage that starts empty. Tests that need a
// stage instance call Init themselves; without it models can still be built. As a member of the
// derived class, the stage is destroyed before the BattleTest base that it depends on.
class ModelStage : public test::BattleTest {
protected:
    // The texts have to be in place before a test builds anything, because the templates name the
    // controller and each other's objects by path or id.
    ModelStage() {
        files["Anim/menu.controller"] = kController;
        // A skeleton whose "model" holds two bones, and a wing that brings its own copies of them.
        Template("Chars/knight", "Knight",
                 R"("components": [{"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/menu"}}],
                    "children": [{"name": "model", "children": [{"name": "Hips", "children": [{"name": "Spine"}]}]}])");
        // Feathers refers by id to the wing's own Hips and Spine. It therefore starts out bound to
        // the wrong bones, and the attachment test can pass only if they are exchanged for the
        // skeleton's.
        Template("Parts/wing", "Wing",
                 R"("children": [
                      {"name": "Hips", "id": "hips", "children": [{"name": "Spine", "id": "spine"}]},
                      {"name": "Feathers", "components": [{"type": "SkinnedMeshRenderer",
                        "fields": {"bones": [{"ref": "hips"}, {"ref": "spine"}], "rootBone": {"ref": "hips"}}}]}])");
        Template("Battle/UIshadow", "Shadow");
        // The camera is a child of the stage and counts as one of its children when a test adds up
        // what stands there.
        Template("Stage/menu", "Stage",
                 R"("components": [{"type": "LightMapRender", "fields": {"camera": {"ref": "eye"}}}],
                    "children": [{"name": "Eye", "id": "eye", "components": [{"type": "Camera"}]}])");
        // The ChildEntity points at a child of the same template, not at another asset. That child
        // has a renderer, so a test can see whether it was switched off.
        Template("Bubbles/talk", "Talk",
                 R"("components": [{"type": "ChildEntity", "fields": {"prefab": {"ref": "icon"}}}],
                    "children": [{"name": "Icon", "id": "icon",
                      "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]}])");
        Template("Deco/ghost", "Ghost");
        knight.skeleton = "Chars/knight";
    }

    // Nothing is checked on the way, so ask for an id only after its model has been built.
    Animator* AnimatorOf(int a_id) { return stage.GetModel(a_id)->GetGraph()->GetComponent<Animator>(); }

    CombineSkin knight;
    UIEntityModel stage;
};

// A wing counts as changed only when its animation changes with it: either one alone gives no
// rebuild, and both together do. A change in another field is enough by itself, even beside a lone
// wing change.
TEST(CombineSkin, ARebuildIsNeededExactlyForTheChangesThatShow) {
    // No field starts as "x", so writing "x" into one is a real change.
    const CombineSkin base{"s", "b", "f", "h", "w", "wa", "e"};
    struct Case {
        const char* what;
        CombineSkin changed;
        bool rebuild;
    };
    // Takes a fresh copy of base for each case, so a case differs in nothing but what its own
    // lambda sets.
    auto with = [&](auto a_change) {
        CombineSkin skin = base;
        a_change(skin);
        return skin;
    };
    const Case cases[] = {
        {"nothing", base, false},
        {"skeleton", with([](CombineSkin& s) { s.skeleton = "x"; }), true},
        {"body", with([](CombineSkin& s) { s.body = "x"; }), true},
        {"face", with([](CombineSkin& s) { s.face = "x"; }), true},
        {"head", with([](CombineSkin& s) { s.head = "x"; }), true},
        {"wing alone", with([](CombineSkin& s) { s.wing = "x"; }), false},
        {"wing animation alone", with([](CombineSkin& s) { s.wingAnimation = "x"; }), false},
        {"wing and its animation", with([](CombineSkin& s) { s.wing = s.wingAnimation = "x"; }), true},
        {"face equipment", with([](CombineSkin& s) { s.equipment_face = "x"; }), true},
        {"wing alone and face equipment", with([](CombineSkin& s) { s.wing = s.equipment_face = "x"; }), true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(base.IsUpdateSkin(test.changed), test.rebuild) << test.what;
}

// Builds the character without a stage and follows one part from attachment to disposal. The graph
// is the root of the skeleton, and the model is the node inside it that parts hang under.
TEST_F(ModelStage, APartStaysAttachedAndFollowsTheSkeletonsBonesByName) {
    knight.wing = "Parts/wing";
    CharacterCombineSkinned model(knight, false);
    ASSERT_NE(model.GetGraph(), nullptr);
    Transform* modelNode = model.GetModel();
    ASSERT_NE(modelNode, nullptr);
    EXPECT_EQ(modelNode->GetGameObject()->GetName(), "model");
    // The size is asserted because the next line takes the first element.
    ASSERT_EQ(model.GetPartRenderers().size(), 1u);
    SkinnedMeshRenderer* feathers = model.GetPartRenderers()[0].Get();
    EXPECT_TRUE(feathers->GetTransform()->IsChildOf(*modelNode)) << "the part hangs under the model";
    Transform* hips = modelNode->Find("Hips");
    ASSERT_EQ(feathers->GetBones().size(), 2u);
    // These compare pointers, not names. The wing's own copies have the same names, so a
    // comparison by name would pass even if the part were still bound to them.
    EXPECT_EQ(feathers->GetBones()[0].Get(), hips);
    EXPECT_EQ(feathers->GetBones()[1].Get(), hips->Find("Spine"));
    EXPECT_EQ(feathers->GetRootBone().Get(), hips);

    // Handles are taken before Dispose because the raw pointers would dangle afterwards, while a
    // handle can still be asked whether its object lives.
    const Handle<GameObject> graph = model.GetGraph();
    const Handle<SkinnedMeshRenderer> part = feathers;
    model.Dispose();
    // Destruction is given a frame to take effect before the handles are read.
    Frames(1);
    EXPECT_FALSE(graph) << "the skeleton is destroyed";
    EXPECT_FALSE(part) << "and its part with it";
    EXPECT_TRUE(model.GetPartRenderers().empty());
    // Disposing a second time must do nothing, since an owner may call it explicitly and again on
    // its way out.
    model.Dispose();
}

// The skeleton is essential and a part is not. Without the skeleton there is no graph at all;
// without a part the rest is still built and the part list stays empty. Both cases log one error
// that names the path.
TEST_F(ModelStage, AMissingSkeletonBuildsNothingAndAMissingPartIsLeftOut) {
    ErrorLogCapture log;
    CombineSkin nothing;
    nothing.skeleton = "Chars/nobody";
    EXPECT_EQ(CharacterCombineSkinned(nothing).GetGraph(), nullptr);
    EXPECT_EQ(log.Count(ELogLevel::Error, "Chars/nobody"), 1);

    knight.equipment_face = "Parts/lost";
    CharacterCombineSkinned model(knight);
    EXPECT_NE(model.GetGraph(), nullptr);
    EXPECT_TRUE(model.GetPartRenderers().empty());
    EXPECT_EQ(log.Count(ELogLevel::Error, "Parts/lost"), 1);

    // The stage keeps no model for an id whose skeleton failed to load. Later calls with that id
    // must be ignored, and a question about its animation is answered with false, so callers need
    // not check first.
    stage.UpdateModel(nothing, 4);
    EXPECT_EQ(stage.GetModel(4), nullptr);
    stage.PlayResult(1, 4);
    stage.UpdateModePosition({1, 2, 3}, 4);
    EXPECT_FALSE(stage.IsAnimateEnd("Idle", 4));
}

TEST_F(ModelStage, AModelStandsOnTheStageIdleFacingTheCameraWithItsShadow) {
    stage.Init("Stage/menu");
    ASSERT_NE(stage.GetStage(), nullptr);
    stage.UpdateModel(knight, 1);
    GameObject* graph = stage.GetModel(1)->GetGraph();
    EXPECT_EQ(graph->GetTransform()->GetParent(), stage.GetStage()->GetTransform());
    // A new model is turned by 180 degrees to face the camera. The rotation and walking tests
    // start from this yaw and return to it.
    EXPECT_NEAR(test::Yaw(*graph->GetTransform()), 180, 1e-3);
    EXPECT_TRUE(AnimatorOf(1)->GetBool(AV::ANIM_IS_IDLE));
    EXPECT_EQ(stage.GetLastAnimator(1), AV::ANIM_IS_IDLE);
    GameObject* shadow = stage.GetShadow("actor1");
    ASSERT_NE(shadow, nullptr);
    // The tilt is 75 degrees while the shadow stands on the stage. It becomes 90 when a phantom
    // moves the shadow under the model.
    EXPECT_TRUE(test::Near(shadow->GetTransform()->GetLocalEulerAngles(), {75, 0, 0}, 1e-3f));

    stage.UpdateModePosition({1, 0, 2}, 1);
    EXPECT_TRUE(test::Near(shadow->GetTransform()->GetLocalPosition(), {1, 0, 2}));
    // The stage root stands at the origin without rotation, so the local position set above is
    // also the world position.
    EXPECT_TRUE(test::Near(stage.GetModeWorldPosition(1), {1, 0, 2}));
    // No model has id 7, and the answer is the origin instead of a failure.
    EXPECT_TRUE(test::Near(stage.GetModeWorldPosition(7), {0, 0, 0}));
}

// Shadows are found by a text key made of the kind and the id, such as "actor1" and "bubble1", so
// a model and a bubble may share an id without sharing a shadow.
TEST_F(ModelStage, UpdatingAnIdReplacesItsModelShadowAndBubble) {
    stage.Init("Stage/menu");
    stage.UpdateModel(knight, 1);
    stage.UpdateBubble("Bubbles/talk", 1);
    const Handle<GameObject> first = stage.GetModel(1)->GetGraph();
    const Handle<GameObject> firstShadow = stage.GetShadow("actor1");
    const Handle<GameObject> bubble = stage.GetBubble(1);
    // The skin is the same as before, and still the model is built anew. The bubble is removed
    // with the old model and does not come back by itself, so a caller that wants it must call
    // UpdateBubble again.
    stage.UpdateModel(knight, 1);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstShadow);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(stage.GetBubble(1), nullptr);
    EXPECT_EQ(stage.GetShadow("bubble1"), nullptr);
    ASSERT_NE(stage.GetModel(1), nullptr);
    EXPECT_NE(stage.GetShadow("actor1"), nullptr);
    // A model or shadow left over from the first call would raise this count above three.
    EXPECT_EQ(stage.GetStage()->GetTransform()->GetChildCount(), 1 + 2) << "the camera, one model, one shadow";

    // The id -1 is not a key of its own: it reaches model 1 without naming it. The id can be
    // filled again afterwards.
    stage.DestroyModel(-1);
    EXPECT_EQ(stage.GetModel(1), nullptr);
    stage.UpdateModel(knight, 1);
    EXPECT_NE(stage.GetModel(1), nullptr);
}

// The stage remembers the last bool it switched on for an id. Each result switches that one off
// before its own goes on, so two results do not compete in the controller.
TEST_F(ModelStage, AResultSwitchesTheLastAnimatorBoolOffAndItsOwnOn) {
    stage.UpdateModel(knight, 2);
    // The rows form a chain that starts and ends at idle, so each bool switched on by one row is
    // checked to be off in the next.
    const struct {
        int result;
        int on;
    } cases[] = {{10, AV::ANIM_IS_Unlock}, {2, AV::ANIM_IS_LOSE}, {1, AV::ANIM_IS_WIN}, {3, AV::ANIM_IS_IDLE}};
    int previous = AV::ANIM_IS_IDLE;
    // No frame runs inside the loop. The controller's state behaviours therefore get no chance to
    // change the bools between a call and its checks.
    for (const auto& test : cases) {
        stage.PlayResult(test.result, 2);
        EXPECT_TRUE(AnimatorOf(2)->GetBool(test.on)) << test.result;
        // If two neighbouring rows used the same bool, expecting it off would contradict the check
        // above.
        if (previous != test.on) {
            EXPECT_FALSE(AnimatorOf(2)->GetBool(previous)) << test.result;
        }
        EXPECT_EQ(stage.GetLastAnimator(2), test.on);
        previous = test.on;
    }
    stage.PlaySelect(5, 2);
    EXPECT_EQ(AnimatorOf(2)->GetInteger(AV::SELECT), 5);
}

TEST_F(ModelStage, LeavingTheUnlockStateGoesBackToIdleAndOtherStatesEndTheRandomIdle) {
    stage.UpdateModel(knight, 1);
    Animator* animator = AnimatorOf(1);
    // The value 2 differs from both the default 3 and the final -1, so the check below proves that
    // leaving Idle wrote the parameter.
    stage.PlayRandomIdle(2, 1);
    stage.PlayResult(10, 1);
    // Two frames are enough to take the transition and far too few to finish the half-second
    // Unlock clip.
    Frames(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Unlock");
    EXPECT_EQ(animator->GetInteger(AV::RANDOM_IDLE), -1) << "leaving Idle ended the random idle";
    // Forty frames are two thirds of a second, longer than the clip. The bool must be off by then,
    // because Idle would otherwise lead straight back to Unlock.
    Frames(40);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_FALSE(animator->GetBool(AV::ANIM_IS_Unlock));
    EXPECT_TRUE(animator->GetBool(AV::ANIM_IS_IDLE));
}

TEST_F(ModelStage, AnAnimationEndsOnceItsStateHasPlayedThrough) {
    stage.UpdateModel(knight, 1);
    stage.PlayResult(1, 1);
    Frames(2);
    EXPECT_FALSE(stage.IsAnimateEnd("Cheer", 1));
    // Asking whether an animation has ended also stores the animator's current state in stateinfo,
    // even when the answer is false.
    EXPECT_EQ(stage.stateinfo.name, "Cheer");
    // Cheer lasts 30 frames. With the two before, 32 have passed, so its clip is over. The name
    // must match as well as the time, which is why asking for Idle still gives false.
    Frames(30);
    EXPECT_FALSE(stage.IsAnimateEnd("Idle", 1)) << "another name";
    EXPECT_TRUE(stage.IsAnimateEnd("Cheer", 1));
}

TEST_F(ModelStage, TurningEveryModelByMinusNineGivesNinetyDegreesInASecond) {
    stage.UpdateModel(knight, 1);
    stage.UpdateModel(knight, 2);
    // The amount is multiplied by -10 to give degrees: -9 turns by +90 and 9 by -90. The id -1
    // turns both models here.
    stage.SetModelRotation(-9, -1);
    Frames(30);
    const float halfway = test::Yaw(*stage.GetModel(1)->GetGraph()->GetTransform());
    // Out-cubic easing at half time gives 1 - 0.5³ = 0.875 of the turn, about 78.75 degrees, so
    // the yaw is near 258.75. A linear turn would be at 225 and fail.
    EXPECT_GT(halfway, 180 + 45) << "out-cubic easing is past half the turn at half the time";
    EXPECT_LT(halfway, 270);
    // This makes 61 frames, one more than the second the turn takes, so it has surely ended.
    Frames(31);
    for (int id : {1, 2})
        EXPECT_NEAR(test::Yaw(*stage.GetModel(id)->GetGraph()->GetTransform()), 270, 1e-2) << id;
    // Turning one id must leave the other alone: model 2 goes from 270 back to 180 while model 1
    // stays at 270.
    stage.SetModelRotation(9, 2);
    Frames(61);
    EXPECT_NEAR(test::Yaw(*stage.GetModel(1)->GetGraph()->GetTransform()), 270, 1e-2);
    EXPECT_NEAR(test::Yaw(*stage.GetModel(2)->GetGraph()->GetTransform()), 180, 1e-2);
}

TEST_F(ModelStage, ABubbleHidesItsChildPartAndItsShadowSinksWithItsScale) {
    stage.Init("Stage/menu");
    stage.UpdateBubble("Bubbles/talk", 3);
    GameObject* bubble = stage.GetBubble(3);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<MeshRenderer>()->GetEnabled());
    // The rotations are compared by the angle between them. Euler angles read back from -145
    // degrees about x may come out as another triple for the same rotation.
    EXPECT_LT(Quaternion::Angle(bubble->GetTransform()->GetLocalRotation(), Quaternion::Euler(-145, 0, 0)), 1e-2f);
    GameObject* shadow = stage.GetShadow("bubble3");
    ASSERT_NE(shadow, nullptr);

    stage.UpdateBubblePosition({1, 2, 3}, 3);
    // The bubble is placed 0.1 less in z than asked for, so 3 becomes 2.9. Its shadow uses the
    // shifted value too.
    EXPECT_TRUE(test::Near(bubble->GetTransform()->GetLocalPosition(), {1, 2, 2.9f}));
    stage.UpdateBubbleScale({2, 2, 2}, 3);
    // The scale call also places the shadow, so the order matters here: position first, then
    // scale. At a scale of 2 the shadow lies at y = -0.4, under the bubble's own x and z.
    EXPECT_TRUE(test::Near(shadow->GetTransform()->GetLocalPosition(), {1, -0.4f, 2.9f}));
    EXPECT_TRUE(test::Near(shadow->GetTransform()->GetLocalScale(), {2, 2, 2}));
    stage.SetBubbleActive(false, 3);
    EXPECT_FALSE(bubble->GetActiveSelf());
    EXPECT_FALSE(shadow->GetActiveSelf());

    stage.DestroyModel(3);
    EXPECT_EQ(stage.GetBubble(3), nullptr) << "a bubble goes with its id, model or not";
}

// The walk is driven by a RoundAction that the stage creates on the first start. Starting swaps
// the idle bool for the move bool, and stopping swaps them back and restores the position and yaw.
TEST_F(ModelStage, AModelWalksTheEllipseAndStopsBackAtTheOrigin) {
    stage.UpdateModel(knight, 1);
    stage.StartRoundAction(1);
    RoundAction* round = stage.GetRoundAction();
    ASSERT_NE(round, nullptr);
    Transform* graph = stage.GetModel(1)->GetGraph()->GetTransform();
    // The centre is (0, 0, 1.5) and the half-axis a is 1.5, so at angle zero the model stands at
    // (1.5, 0, 1.5).
    EXPECT_TRUE(test::Near(graph->GetLocalPosition(), {1.5f, 0, 1.5f})) << "the centre plus (a, 0, 0)";
    EXPECT_TRUE(AnimatorOf(1)->GetBool(AV::ANIM_IS_MOVE));
    EXPECT_FALSE(AnimatorOf(1)->GetBool(AV::ANIM_IS_IDLE));

    Frames(30);
    // Half a second at -0.03 a second, through cosine and sine of 57.29578 times the angle.
    float angle = 0;
    // The angle is summed frame by frame in float, as the walk does it, so that rounding agrees.
    // Thirty steps of -0.03 / 60 give -0.015.
    for (int i = 0; i < 30; ++i)
        angle += -0.03f * static_cast<float>(kFrame);
    // -0.015 times 57.29578 is about -0.859, which puts the model near x = 1.5 × 0.653 = 0.98 and
    // z = 1.5 - 0.757 = 0.74.
    const float argument = angle * 57.29578f;
    const Vector3 expected{1.5f * std::cos(argument), 0, 1.5f + std::sin(argument)};
    EXPECT_TRUE(test::Near(graph->GetLocalPosition(), expected, 1e-3f));
    EXPECT_NEAR(argument, -0.859f, 1e-3) << "-1.7189 radians a second";

    // Moves the model to a place that is neither on the path nor the origin, so the position after
    // the stop can come only from the stop itself.
    stage.UpdateModePosition({4, 0, 4}, 1);
    stage.StopRoundAction(1);
    EXPECT_FALSE(round->GetEnabled());
    EXPECT_TRUE(test::Near(graph->GetLocalPosition(), {0, 0, 0})) << "model 1 goes back to the origin";
    EXPECT_NEAR(test::Yaw(*graph), 180, 1e-3);
    EXPECT_TRUE(AnimatorOf(1)->GetBool(AV::ANIM_IS_IDLE));
    EXPECT_FALSE(AnimatorOf(1)->GetBool(AV::ANIM_IS_MOVE));
    Frames(5);
    EXPECT_TRUE(test::Near(graph->GetLocalPosition(), {0, 0, 0})) << "a stopped walk stays still";
    // The half-axis can be changed while the walk is stopped; the same RoundAction takes it.
    stage.UpdateRoundLong(3);
    EXPECT_EQ(round->Ellipse_a, 3);
}

// There is one phantom for the whole stage, not one per id. The id only says which model it should
// stand under.
TEST_F(ModelStage, APhantomStandsUnderItsModelAndTakesTheShadowAlong) {
    stage.Init("Stage/menu");
    stage.UpdateModel(knight, 1);
    stage.UpdatePhontom("Deco/ghost", {0, 1, 0}, 1);
    GameObject* phantom = stage.GetPhontom();
    ASSERT_NE(phantom, nullptr);
    Transform* graph = stage.GetModel(1)->GetGraph()->GetTransform();
    EXPECT_EQ(phantom->GetTransform()->GetParent(), graph);
    EXPECT_TRUE(test::Near(phantom->GetTransform()->GetLocalPosition(), {0, 1, 0}));
    GameObject* shadow = stage.GetShadow("actor1");
    EXPECT_EQ(shadow->GetTransform()->GetParent(), graph);
    EXPECT_TRUE(test::Near(shadow->GetTransform()->GetLocalEulerAngles(), {90, 0, 0}, 1e-3f));

    // The handle is taken before the next call replaces the phantom, and shows afterwards whether
    // the old object really went.
    const Handle<GameObject> ghost = phantom;
    stage.UpdatePhontom("Deco/ghost", {}, 9);
    Frames(1);
    EXPECT_FALSE(ghost) << "the previous phantom is given back";
    EXPECT_NE(stage.GetPhontom(), nullptr) << "without model 9 it stands apart";
    const Handle<GameObject> apart = stage.GetPhontom();
    stage.Dispose();
    Frames(1);
    EXPECT_FALSE(apart) << "and goes with the stage";
}

// The camera calls act on the one that the stage's LightMapRender refers to, which is the Eye
// child looked up here.
TEST_F(ModelStage, TheStageCameraAndLayersAreReachedThroughTheStage) {
    stage.Init("Stage/menu");
    Transform* eye = stage.GetStage()->GetTransform()->Find("Eye");
    stage.UpdateCameraPosition(1, 2, 3);
    EXPECT_TRUE(test::Near(eye->GetLocalPosition(), {1, 2, 3}));
    stage.UpdateCameraRotation(10, 20, 0);
    EXPECT_TRUE(test::Near(eye->GetEulerAngles(), {10, 20, 0}, 1e-3f));
    stage.SetCameraActive(false);
    EXPECT_FALSE(eye->GetGameObject()->GetActiveSelf());

    knight.wing = "Parts/wing";
    stage.UpdateModel(knight, 1);
    GameObject* graph = stage.GetModel(1)->GetGraph();
    Transform* hidden = graph->GetTransform()->Find("model/Hips/Spine");
    // Switched off before the layer changes, because the update passes over inactive objects.
    hidden->GetGameObject()->SetActive(false);
    // Created this late so that it counts nothing from the building above.
    ErrorLogCapture log;
    stage.UpdateLayer("NoSuchLayer");
    EXPECT_EQ(log.Count(ELogLevel::Error, "NoSuchLayer"), 1);
    // An unknown name is reported and leaves the layers as they were, here the default layer 0.
    EXPECT_EQ(graph->GetLayer(), 0);
    stage.UpdateLayer("UI");
    EXPECT_EQ(graph->GetLayer(), LayerMask::NameToLayer("UI"));
    EXPECT_EQ(graph->GetTransform()->Find("model/Hips")->GetGameObject()->GetLayer(), 5);
    EXPECT_EQ(hidden->GetGameObject()->GetLayer(), 0) << "inactive objects keep their layer";
}

TEST_F(ModelStage, AStageSceneLoadsBesideTheGameAndLeavesWithTheStage) {
    // A local goes away before the fixture's stage does. The test therefore disposes the stage
    // itself, while the manager is still there to unload the scene.
    SceneManager scenes(world, loader);
    files["Stages/lobby.scene"] = R"({"objects": [{"name": "Lobby", "id": "lobby",
        "components": [{"type": "OtherScene", "fields": {"root": {"ref": "spot"}, "camera": {"ref": "eye"}}}],
        "children": [{"name": "Spot", "id": "spot"}, {"name": "Eye", "id": "eye", "components": [{"type": "Camera"}]}]}]})";
    // Counting the calls, instead of noting that one came, also shows that the callback runs
    // exactly once.
    int done = 0;
    stage.SetLoadSceneComplete([&] { ++done; });
    stage.LoadScene("Stages/lobby");
    EXPECT_EQ(done, 0) << "the scene comes over the next frames";
    Frames(2);
    EXPECT_EQ(done, 1);
    OtherScene* other = OtherScene::GetInstance();
    ASSERT_NE(other, nullptr);
    // Init was not called, so there is no stage object to stand under, and the model falls back to
    // the node the scene names as its root, Spot.
    stage.UpdateModel(knight, 1);
    EXPECT_EQ(stage.GetModel(1)->GetGraph()->GetTransform()->GetParent(), other->root.Get())
        << "without a stage instance, models stand under the scene's root";
    stage.SetSceneCameraActive(false);
    EXPECT_FALSE(other->camera->GetGameObject()->GetActiveSelf());

    stage.Dispose();
    Frames(1);
    EXPECT_EQ(OtherScene::GetInstance(), nullptr) << "the scene was unloaded";
    EXPECT_EQ(stage.GetModel(1), nullptr);
}

TEST_F(ModelStage, ASceneThatFinishesAfterTheStageWasDisposedCallsNothing) {
    SceneManager scenes(world, loader);
    files["Stages/empty.scene"] = R"({"objects": [{"name": "Empty"}]})";
    int done = 0;
    {
        // The inner scope ends while the load is still under way. The counter is declared outside
        // it, so a late call would be counted instead of writing to a dead variable.
        UIEntityModel brief;
        brief.SetLoadSceneComplete([&] { ++done; });
        brief.LoadScene("Stages/empty");
    }
    // One frame more than the other scene test needs to see its callback, so a call that was going
    // to come would have come.
    Frames(3);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace korvane
