/*
 * Drives battle units through a real arena and checks what ends up in the scene: transforms,
 * animator bools, materials, the camera target and the bound display. A test builds a unit from
 * the skin, gives it orders and, where movement is eased, steps frames before it measures. The
 * later tests add a UI root with its own camera to follow the display bound to a unit. Units, the
 * battle map, GrassManager and GuiManager share state, so several tests also check what Init and
 * Dispose leave behind.
 */
#include "ArenaFixture.h"
#include "battle/ActorEntity.h"
#include "battle/GrassManager.h"
#include "character/AnimationVariable.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTypes.h"
#include "ui/GuiManager.h"
#include "ui/widgets/GuiImage.h"

namespace korvane {
namespace {

constexpr const char* kHeroController = R"({
  "parameters": [{"name": "bIdle", "type": "bool"}, {"name": "bMove", "type": "bool"},
                 {"name": "bDead", "type": "bool"}, {"name": "bTrap", "type": "bool"}],
  "layers": [{"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}]}]})";

// Supplies the assets that a unit loads by path. The hero has what the tests need: a "model" node
// to lean and turn, a "Bottom" node to carry the ring, and a body with two materials. The ghost
// has only the "model" node, which covers units without decorations.
class Actors : public test::ArenaTest {
protected:
    Actors() {
        // The two materials differ only in _IsTransprent, which decides how they react to fading.
        files["Materials/skin.mat"] = R"({"shader": "Unlit", "properties": {"_IsTransprent": 0}})";
        files["Materials/glass.mat"] = R"({"shader": "Unlit", "properties": {"_IsTransprent": 1}})";
        files["Anim/hero.controller"] = kHeroController;
        Template("Role/hero", "Hero", R"("components": [{"type": "PositionController"},
                {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/hero"}}],
            "children": [
              {"name": "model", "children": [{"name": "Body", "components": [
                {"type": "SkinnedMeshRenderer", "fields": {"materials": ["Materials/skin", "Materials/glass"]}}]}]},
              {"name": "Bottom"}])");
        Template("Role/ghost", "Ghost", R"("children": [{"name": "model"}])");
        Template("Battle/indicator", "Indicator");
        Template("Battle/quan", "Ring",
                 R"("components": [{"type": "SpriteRenderer"}], "children": [{"name": "arrow"}])");
        Template("Battle/shadow", "Shadow");
        Template("Pets/horse", "Horse", R"("children": [{"name": "Dummy001"}, {"name": "Mesh", "components": [
            {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]}])");
        skin.skeleton = "Role/hero";
        Frames(1);
    }

    // Init reads skin at the moment of the call, so a test that wants another skeleton changes
    // skin.skeleton first.
    std::shared_ptr<ActorEntity> Unit(bool a_isPlayer = true) {
        auto unit = std::make_shared<ActorEntity>();
        unit->Init(skin, a_isPlayer);
        return unit;
    }
    static Vector3 Euler(const Transform* a_transform) { return a_transform->GetLocalEulerAngles(); }

    CombineSkin skin;
};

TEST_F(Actors, AUnitStandsUnderTheActorRootWithItsDecorations) {
    auto unit = Unit();
    ASSERT_TRUE(unit->IsInitialized());
    EXPECT_EQ(unit->GetGraph()->GetTransform()->GetParent(), map->actorRoot.Get());
    EXPECT_EQ(unit->GetIndicator()->GetTransform()->GetParent(), map->effectRoot.Get());
    EXPECT_EQ(unit->GetRing()->GetTransform()->GetParent()->GetGameObject()->GetName(), "Bottom");
    EXPECT_FALSE(unit->GetArrow()->GetGameObject()->GetActiveSelf()) << "the arrow starts hidden";
    EXPECT_EQ(unit->GetRing()->GetComponent<SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(Unit(false)->GetRing()->GetComponent<SpriteRenderer>()->GetColor().a, 0.0f)
        << "only the player's ring shows";

    skin.skeleton = "Role/ghost";  // no "Bottom": no ring, arrow or shadow, and nothing breaks
    auto ghost = Unit();
    EXPECT_EQ(ghost->GetRing(), nullptr);
    ghost->SetArrowShow(true);
    ghost->Perspective();
    ghost->ShowUI(true);
}

TEST_F(Actors, TheModelEasesTowardItsTargetOverTheRootsHalfSecond) {
    auto unit = Unit();
    unit->UpdatePosition(3, 0, -2);
    Transform* graph = unit->GetGraph()->GetTransform();
    Frames(15);
    const Vector3 midway = graph->GetLocalPosition();
    // After 15 frames the model must be on its way but not there yet, which rules out both a jump
    // and a standstill.
    EXPECT_GT(midway.x, 1.0f);
    EXPECT_LT(midway.x, 3.0f);
    // A fresh tween starts every frame from where the model stands, so it closes in without overshooting.
    float last = midway.x;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_GE(graph->GetLocalPosition().x, last);
        EXPECT_LE(graph->GetLocalPosition().x, 3.0f);
        last = graph->GetLocalPosition().x;
    }
    EXPECT_TRUE(test::Near(graph->GetLocalPosition(), {3, 0, -2}, 0.01f));
    // The indicator takes the target cell and keeps a height of 0.1, whatever height the unit has.
    EXPECT_TRUE(test::Near(unit->GetIndicator()->GetTransform()->GetLocalPosition(), {3, 0.1f, -2}));
}

TEST_F(Actors, ATurnOfMoreThanNinetyDegreesOfYawIsTakenFasterWithoutWrapAround) {
    auto unit = Unit();
    PositionController* controller = unit->GetPositionController();
    // Turns a yaw into a direction: 0 degrees faces +z and 90 faces +x.
    const auto facing = [](float a_yaw) {
        const float r = a_yaw * 3.14159265f / 180;
        return Vector3{std::sin(r), 0, std::cos(r)};
    };
    struct Case {
        float from, to, factor;
    };
    // The plain difference of the two yaws counts, not the shorter way round: 10 to 350 is 340,
    // not 20, and gives 0.8. The limit itself is still slow: 0 to 90 gives 0.4, 0 to 91 gives 0.8.
    for (const Case& c : std::vector<Case>{{10, 350, 0.8f}, {10, 80, 0.4f}, {0, 90, 0.4f}, {0, 91, 0.8f}}) {
        unit->UpdateRotation(facing(c.from).x, 0, facing(c.from).z);
        unit->UpdateRotation(facing(c.to).x, 0, facing(c.to).z);
        EXPECT_EQ(controller->rotationOffset, c.factor) << c.from << " to " << c.to;
    }
}

TEST_F(Actors, TheModelLeansTowardTheCameraByItsYaw) {
    auto unit = Unit();
    struct Case {
        float yaw;
        Vector3 lean;
    };
    // The tilt moves between axes as the unit turns. Facing away from the camera it is +40 about x
    // and facing the camera -41; sideways it goes to z, +40 at yaw 90 and -40 at 270.
    for (const Case& c :
         std::vector<Case>{{0, {40, 0, 0}}, {90, {-0.5f, 90, 40}}, {180, {-41, 180, -0.5f}}, {270, {0, 270, -40}}}) {
        const float r = c.yaw * 3.14159265f / 180;
        unit->UpdateRotation(std::sin(r), 0, std::cos(r));
        Frames(20);  // the facing settles, then snaps exactly
        Vector3 lean = Euler(unit->GetModel());
        // Euler angles may come back as 320 where the table says -40, so x and z are folded into
        // -180 to 180. For y only values just below 360 are folded, because the table expects 180
        // and 270 as they are.
        lean.x = lean.x > 180 ? lean.x - 360 : lean.x;
        lean.z = lean.z > 180 ? lean.z - 360 : lean.z;
        lean.y = lean.y > 359.5f ? lean.y - 360 : lean.y;
        EXPECT_TRUE(test::Near(lean, c.lean, 0.05f)) << "yaw " << c.yaw;
    }
    unit->UpdateRotation(0, 0, 0);
    Frames(1);
    EXPECT_TRUE(test::Near(Euler(unit->GetModel()), {40, 0, 0}, 0.05f)) << "no facing: straight, then leaned";
}

TEST_F(Actors, DangerAndGrassUseStrictBoundsAndTheIndicatorRoundsToItsCell) {
    auto unit = Unit();
    auto other = Unit(false);
    // The borders are given as x from 0 to 10 and z from 0 to 8.
    unit->UpdateMapBorder(0, 10, 0, 8);
    other->UpdateMapBorder(0, 10, 0, 8);
    unit->UpdateDanger(true);
    other->UpdateDanger(true);
    struct Case {
        float x, z;
        bool danger;
    };
    // Danger begins half a unit inside the border and includes that line: x = 0.5 and x = 9.5 are
    // in danger, 0.51 is not. The same goes for z, where 8 - 0.5 = 7.5 is in danger.
    for (const Case& c :
         std::vector<Case>{{0.5f, 4, true}, {0.51f, 4, false}, {9.5f, 4, true}, {5, 7.5f, true}, {5, 0.6f, false}}) {
        unit->UpdatePositionImmediatery(c.x, 0, c.z);
        other->UpdatePositionImmediatery(c.x, 0, c.z);
        EXPECT_EQ(unit->IsDanger(), c.danger) << c.x << ", " << c.z;
        EXPECT_FALSE(other->IsDanger()) << "a non-player unit is never in danger";
    }
    unit->UpdateDanger(false);
    EXPECT_FALSE(unit->IsDanger());

    unit->UpdatePositionImmediatery(2.5f, 0, 3);
    // The unit's x of 2.5 equals the upper bound, and a bound does not count as inside. With the
    // bound at 3 it is inside.
    EXPECT_FALSE(unit->IsInGrass(2, 2.5f, 2.5f, 3.5f)) << "on the edge";
    EXPECT_TRUE(unit->IsInGrass(2, 3, 2.5f, 3.5f));
    // Clearing bCheck takes the unit out of the grass test even where its position matches.
    unit->bCheck = false;
    EXPECT_FALSE(unit->IsInGrass(2, 3, 2.5f, 3.5f));

    // x 2.49 rounds to 2 and z 3.5 to 4. The given height of 7 is dropped for the fixed 0.1.
    unit->UpdateIndicatorPosition({2.49f, 7, 3.5f});
    EXPECT_TRUE(test::Near(unit->GetIndicator()->GetTransform()->GetLocalPosition(), {2, 0.1f, 4}));
}

TEST_F(Actors, StatesSwitchTheirBoolAndDeathLeavesTheLastOneOn) {
    auto unit = Unit();
    Animator* animator = unit->GetGraph()->GetComponent<Animator>();
    unit->PlayMove(1.5f);
    EXPECT_TRUE(unit->IsPlayrMoving());
    EXPECT_EQ(animator->GetSpeed(), 1.5f);
    unit->PlayDead(1);
    EXPECT_TRUE(animator->GetBool("bDead"));
    EXPECT_TRUE(animator->GetBool("bMove")) << "death leaves the last state on";
    // PlayDead does not record itself as the last state. That is why the PlayIdle below switches
    // off bMove and leaves bDead on.
    EXPECT_EQ(unit->GetLastAnimId(), AnimationVariable::ANIM_IS_MOVE);
    unit->PlayIdle(1);
    EXPECT_FALSE(animator->GetBool("bMove"));
    EXPECT_TRUE(animator->GetBool("bIdle"));
    EXPECT_TRUE(animator->GetBool("bDead"));
}

TEST_F(Actors, FadingSetsTransparencyAndMarkedMaterialsVanish) {
    auto unit = Unit();
    auto* body = unit->GetModel()->GetGameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
    // The skin material takes the alpha as given. The glass one, marked with _IsTransprent, drops
    // to 0 at half alpha and returns only with full alpha.
    unit->UpdatePlotAlpha(0.5f);
    EXPECT_EQ(body->GetMaterials()[0]->GetFloat("_Transparency"), 0.5f);
    EXPECT_EQ(body->GetMaterials()[1]->GetFloat("_Transparency"), 0.0f);
    unit->UpdatePlotAlpha(1);
    EXPECT_EQ(body->GetMaterials()[0]->GetFloat("_Transparency"), 1.0f);
    EXPECT_EQ(body->GetMaterials()[1]->GetFloat("_Transparency"), 1.0f);
}

TEST_F(Actors, ARiddenPetCarriesTheModelAndGivesItBackWhenItGoes) {
    auto unit = Unit();
    unit->RidePet("Pets/horse");
    ASSERT_NE(unit->GetPet(), nullptr);
    // While riding, the model hangs under the pet's node instead of the unit's own graph, so it
    // moves and turns with the pet.
    EXPECT_EQ(unit->GetModel()->GetParent(), unit->GetPet()->node.Get());
    EXPECT_TRUE(test::Near(Euler(unit->GetModel()), {90, 0, 0}));
    Frames(3);
    EXPECT_TRUE(test::Near(Euler(unit->GetModel()), {90, 0, 0})) << "a rider does not lean";
    unit->SetPetActive(false);
    // Fetched while the pet is still there, because the renderer is looked at once more after
    // DestroyPet.
    Renderer* mesh = unit->GetPet()->graph->Find("Mesh")->GetGameObject()->GetComponent<Renderer>();
    EXPECT_FALSE(mesh->GetEnabled());
    unit->DestroyPet();
    EXPECT_EQ(unit->GetModel()->GetParent(), unit->GetGraph()->GetTransform());
    // SetPetActive(false) hid the pet by disabling its renderer, and letting the pet go must undo
    // that.
    EXPECT_TRUE(mesh->GetEnabled());
    unit->RidePet("Pets/none");  // does not load: on foot
    EXPECT_EQ(unit->GetPet(), nullptr);
}

TEST_F(Actors, MisusedUnitsFailPlainlyAndNeverCrash) {
    // Init was never called on this unit, so each order has to do nothing, and PlayImage answers
    // 0.
    ActorEntity unbuilt;
    unbuilt.UpdatePosition(1, 2, 3);
    unbuilt.UpdateRotation(1, 0, 0);
    unbuilt.PlayMove(1);
    unbuilt.UpdatePlotAlpha(0.5f);
    unbuilt.RidePet("Pets/horse");
    EXPECT_EQ(unbuilt.GetPet(), nullptr);
    EXPECT_EQ(unbuilt.PlayImage("Fx/any", {}, {}, 1), 0);
    unbuilt.Dispose();

    skin.skeleton = "Role/none";
    auto empty = Unit();
    EXPECT_FALSE(empty->IsInitialized()) << "a skin without a skeleton leaves the unit empty";

    GameObject* arenaObject = arena;
    // Done last, since no unit can be built once the map is gone: Init then throws instead of
    // leaving an empty unit as it does for a missing skeleton.
    DestroyImmediate(arenaObject);
    EXPECT_THROW(Unit(), std::runtime_error) << "no battle map";
}

TEST_F(Actors, TheCameraFollowsTheBoundUnitAndAnotherUnitsDisposalLeavesItBe) {
    auto first = Unit();
    auto second = Unit(false);
    first->BindCamera();
    second->BindCamera();
    EXPECT_EQ(map->cameraController->target.Get(), second->GetGraph()->GetTransform());
    // The camera belongs to the unit bound last. Disposing the first may clear the target only if
    // it still points at that unit, which it does not.
    first->Dispose();
    EXPECT_EQ(map->cameraController->target.Get(), second->GetGraph()->GetTransform());
    second->UntieCamera();
    EXPECT_EQ(map->cameraController->target.Get(), nullptr);
}

TEST_F(Actors, DisposingTwiceGivesEachDecorationBackOnce) {
    auto unit = Unit();
    GameObject* indicator = unit->GetIndicator();
    GrassManager::Init();
    GrassManager::AddActor(unit);
    unit->Dispose();
    // If the second call parked the indicator again, the next two units would both be given the
    // same object; the checks on first and second below would show it.
    unit->Dispose();
    EXPECT_FALSE(unit->IsInitialized());
    // The box spans far more than the arena, so an occupant left behind anywhere would be found.
    EXPECT_FALSE(GrassManager::HasActorInGrass(-100, 100, -100, 100));
    auto first = Unit();
    auto second = Unit();
    EXPECT_EQ(first->GetIndicator(), indicator) << "the parked indicator serves again";
    EXPECT_NE(second->GetIndicator(), indicator) << "and only once";
    // The occupants are static state, so they are cleared for the tests that follow.
    GrassManager::Init();
}

TEST_F(Actors, ASecondInitKeepsTheUnitAmongTheGrassOccupants) {
    GrassManager::Init();
    auto unit = Unit();
    GrassManager::AddActor(unit);
    // Init on a unit that is already built must not drop its grass entry, and nobody adds it again
    // here.
    unit->Init(skin, true);
    unit->UpdatePositionImmediatery(6, 0, 6);
    ASSERT_TRUE(unit->IsInGrass(5.5f, 6.5f, 5.5f, 6.5f));
    EXPECT_TRUE(GrassManager::HasActorInGrass(5.5f, 6.5f, 5.5f, 6.5f)) << "the grass still sees it";
    unit->Dispose();
    EXPECT_FALSE(GrassManager::HasActorInGrass(-100, 100, -100, 100)) << "a disposed unit leaves";
    GrassManager::Init();
}

// The facing is the model's turn in the world: a turned actor root does not add its own turn.
TEST_F(Actors, TheFacingIsTheWorldsWhateverTheActorRootIsTurnedBy) {
    map->actorRoot->SetLocalEulerAngles({0, 90, 0});
    auto walker = Unit();
    auto rider = Unit(false);
    rider->RidePet("Pets/horse");
    // One unit is on foot and one rides, because the facing is applied to the model for the first
    // and to the pet for the second. Direction (1, 0, 0) is yaw 90; with the root's own 90 added
    // it would come out as 180.
    for (ActorEntity* unit : {walker.get(), rider.get()})
        unit->UpdateRotation(1, 0, 0);
    Frames(20);
    EXPECT_NEAR(rider->GetPet()->graph->GetEulerAngles().y, 90, 0.05f) << "the pet faces +x";
    EXPECT_NEAR(walker->GetModel()->GetEulerAngles().y, 90, 0.05f) << "and so does the leaning walker";
}

// The head-up display: a screen with an image of id 2, under a UI root whose camera looks at it from
// far off, so that a position carried into its world differs plainly from the model's own.
class Headers : public Actors {
protected:
    Headers() {
        // The templates below name UI component types, so these must be registered before anything
        // is loaded from them.
        RegisterUiTypes();
        RegisterGuiTypes();
        Camera::SetScreenSize({768, 1366});
        files["UIRoot.template"] =
            R"({"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "UICamera", "position": [0, 0, -500], "components": [{"type": "Camera"}]}]}})";
        files["UI/Hud.template"] =
            R"({"root": {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [{"name": "Hp", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                        {"type": "GuiImage", "fields": {"m_nID": 2}}]}]}})";
        header = GuiManager::Get()->CreateGuiScene("Battle")->LoadGuiObject("Hud", "UI/Hud");
        header->Show(false, {});
    }
    ~Headers() override {
        // The UI manager outlives a single test unless destroyed, and the screen size is static
        // too, so both are put back here.
        GuiManager::Destroy();
        Camera::SetScreenSize(m_screen);
    }

    // Finds the image by the m_nID of 2 set in the template, not by its name.
    GuiControl* Hp() const { return header->GetControl(2); }

    GuiObject* header = nullptr;

private:
    // Member initializers run before the constructor body, so this keeps the size from before the
    // body changes it.
    glm::ivec2 m_screen = Camera::GetScreenSize();
};

TEST_F(Headers, TheDisplayFollowsTheEasedModelThroughTheUiCamera) {
    auto unit = Unit();
    unit->BindHeader(header);
    unit->UpdatePosition(3, 0, 2);
    Frames(60);
    const Vector3 model = unit->GetGraph()->GetTransform()->GetPosition();
    ASSERT_TRUE(test::Near(model, {3, 0, 2}, 1e-3f));
    const Camera* ui = GuiManager::Get()->GetUiCamera();
    ASSERT_NE(ui, nullptr);
    // The path a display takes: the battle camera turns the model's position into a screen point,
    // and the UI camera turns that into a point of its own world. The offset of 30 is added
    // afterwards, in UI units.
    Vector3 expected = ui->ScreenToWorldPoint(map->sceneCamera->WorldToScreenPoint(model));
    expected.y += 30;
    EXPECT_TRUE(test::Near(unit->GetCurrentWorldPosition(30), expected, 1e-3f));
    EXPECT_FALSE(test::Near(expected, {3, 30, 2}, 0.5f)) << "the UI camera's world is not the battle's";
    // The display itself stays in the plane z = 0; GetCurrentWorldPosition still carries the
    // depth.
    expected.z = 0;
    EXPECT_TRUE(test::Near(header->GetTransform()->GetPosition(), expected, 1e-3f));

    unit->UpdatePositionImmediatery(-4, 0, 1);
    // Read without stepping a frame, so the display has to move within the call itself.
    const Vector3 jumped = header->GetTransform()->GetPosition();
    EXPECT_GT(std::fabs(jumped.x - expected.x), 1e-3f) << "a jump moves the display at once";
}

TEST_F(Headers, HidingTakesTheImageDownFirstAndShowingOpensAtOnce) {
    auto unit = Unit();
    unit->BindHeader(header);
    ASSERT_NE(Hp(), nullptr);
    // Opened first, so that the Closed state below can only come from ShowUI.
    Hp()->Show(false, nullptr);
    unit->ShowUI(false);
    EXPECT_EQ(header->GetState(), EGuiState::Closed);
    EXPECT_EQ(Hp()->GetGuiState(), EGuiState::Closed);
    EXPECT_FALSE(unit->GetIndicator()->GetActiveSelf());
    unit->SetActive(true);
    EXPECT_EQ(header->GetState(), EGuiState::Opened) << "no fade to wait for";
    EXPECT_EQ(Hp()->GetGuiState(), EGuiState::Closed) << "the image is the script's to show again";
    // Perspective closes the display but leaves the shadow on the ground visible.
    unit->Perspective();
    EXPECT_EQ(header->GetState(), EGuiState::Closed);
    EXPECT_TRUE(unit->GetShadow()->GetActiveSelf());
}

TEST_F(Headers, AGoneOrUnboundDisplayIsLeftAlone) {
    auto unit = Unit();
    unit->BindHeader(header);
    Destroy(header->GetGameObject());
    // Frames pass so that the destruction takes effect. From then on the unit must report no
    // display, and the calls below must cope with that.
    Frames(2);
    EXPECT_EQ(unit->GetHeader(), nullptr);
    unit->ShowUI(false);
    unit->UpdatePositionImmediatery(1, 0, 1);

    auto other = Unit(false);
    // Loaded from the same template under a second name, because the first display has just been
    // destroyed.
    GuiObject* second = GuiManager::Get()->GetGuiScene("Battle")->LoadGuiObject("Hud2", "UI/Hud");
    other->BindHeader(second);
    other->Dispose();
    EXPECT_EQ(other->GetHeader(), nullptr) << "a disposed unit lets its display go";
    const Vector3 before = second->GetTransform()->GetPosition();
    other->UpdateHeader();
    other->BindHeader(nullptr);
    EXPECT_TRUE(test::Near(second->GetTransform()->GetPosition(), before));

    auto bare = std::make_shared<ActorEntity>();
    bare->BindHeader(second);
    // Closed beforehand, so that a display opened by ShowUI on the unbuilt unit would show up.
    second->Hide(false, {});
    bare->UpdateHeader();
    bare->ShowUI(true);
    EXPECT_TRUE(test::Near(second->GetTransform()->GetPosition(), before)) << "a unit before Init moves nothing";
    EXPECT_EQ(second->GetState(), EGuiState::Closed) << "nor shows anything";
}

TEST_F(Headers, ADisplayBoundBeforeInitFollowsTheUnitOnceBuiltAndThroughASecondInit) {
    auto unit = std::make_shared<ActorEntity>();
    unit->BindHeader(header);
    unit->Init(skin, true);
    EXPECT_EQ(unit->GetHeader(), header);
    // Moves the unit without easing and tells whether the display landed where the unit says it
    // should, on the plane z = 0.
    const auto followsTo = [&](float a_x, float a_z) {
        unit->UpdatePositionImmediatery(a_x, 0, a_z);
        Vector3 expected = unit->GetCurrentWorldPosition(30);
        expected.z = 0;
        return test::Near(header->GetTransform()->GetPosition(), expected, 1e-3f);
    };
    EXPECT_TRUE(followsTo(3, 2));
    EXPECT_FALSE(test::Near(header->GetTransform()->GetPosition(), {0, 0, 0}, 1)) << "not left at the centre";
    unit->Init(skin, true);
    EXPECT_EQ(unit->GetHeader(), header) << "a second Init keeps the display";
    // A different spot from the first one, so a display that stayed behind after the second Init
    // would fail.
    EXPECT_TRUE(followsTo(-2, 1));
}

}  // namespace
}  // namespace korvane
