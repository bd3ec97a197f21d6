/*
 * Puts the arena's battle map through its camera, shake, decoration, plots, effects, minimap,
 * instancing and layout export. The map takes whole numbers in thousandths and places things in
 * floating units, so many checks feed one and expect the other. Tests work on the fixture's map,
 * step the world with Frames and look at the result, because start steps and the destruction of
 * objects show only after a frame. Templates come from the in-memory files, apart from the last
 * test, which exports from a project folder on disk and has to hand the world back to the
 * fixture's loader.
 */
#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "ProjectFolder.h"
#include "base/ErrorLog.h"
#include "battle/GupInstancing.h"
#include "battle/MiniMap.h"
#include "battle/PrefabLightmapData.h"
#include "battle/tools/MapExporter.h"
#include "battle/tools/MapTools.h"

namespace korvane {
namespace {

class BattleMapView : public test::ArenaTest {
protected:
    // Looked up through the map at each call, so a test holds no pointer of its own to the rig.
    CameraController* Rig() const { return map->cameraController.Get(); }
    Transform* RigTransform() const { return Rig()->GetTransform(); }
};

TEST(CameraController, TheScreenFactorNarrowsTheRangeOnlyBeyondSixteenByNine) {
    // The wider the screen, the smaller the factor: width over height of 1.33 gives 1, 1.78 gives
    // 0.9969 and 2.17 gives 0.5613. At 1920 by 1080 it is thus already a hair below 1, which is
    // why that case is compared with a tolerance.
    EXPECT_FLOAT_EQ(CameraController::ScreenFactor(1024, 768), 1.0f);
    EXPECT_NEAR(CameraController::ScreenFactor(1920, 1080), 0.9969f, 1e-4);
    EXPECT_NEAR(CameraController::ScreenFactor(2340, 1080), 0.5613f, 1e-4);
}

TEST_F(BattleMapView, TheFirstMapIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(BattleMap::GetInstance(), map);
    // A second map is made while the first is alive, and it must not take over the instance.
    const auto second = AssetManager::Get()->CreateObject("Maps/arena", AssetLoader::kTemplateKind, false);
    EXPECT_EQ(BattleMap::GetInstance(), map);
    AssetManager::Get()->DestroyObject(arenaAsset);
    Frames(1);
    // The second map still lives here, so null shows that a later map is not promoted when the
    // first one goes.
    EXPECT_EQ(BattleMap::GetInstance(), nullptr);
    AssetManager::Get()->DestroyObject(second);
}

TEST_F(BattleMapView, TheRangeIsSetInThousandthsAndNarrowedByTheScreen) {
    Frames(1);
    // Set by hand so that the result does not hang on the size of the test window.
    Rig()->_pro = CameraController::ScreenFactor(2340, 1080);
    map->UpdateCameraRange(-4500, 4500, -2000, 12000, 20);
    // With a factor of 0.5613 and a last argument of 20 this is 0.4387 * 20 / 10 = 0.8774. Both x
    // limits move inward by it, from 4.5 to about 3.62 on either side, while the z limits, held in
    // the y of the range, stay as given.
    const float offset = std::fabs((1 - Rig()->_pro) * 20 / 10);
    EXPECT_NEAR(offset, 0.8774f, 1e-3);
    EXPECT_FLOAT_EQ(Rig()->minRange.x, -4.5f + offset);
    EXPECT_FLOAT_EQ(Rig()->maxRange.x, 4.5f - offset);
    EXPECT_FLOAT_EQ(Rig()->minRange.y, -2.0f);
    EXPECT_FLOAT_EQ(Rig()->maxRange.y, 12.0f);

    Rig()->_pro = 1;
    // The range is given again because the factor is applied when the range is set, not when it is
    // read.
    map->UpdateCameraRange(-4500, 4500, -2000, 12000, 20);
    EXPECT_FLOAT_EQ(Rig()->minRange.x, -4.5f) << "a 4:3 screen adds no offset";
}

TEST_F(BattleMapView, TheRigFollowsItsTargetInsideTheRangeAtItsOwnHeight) {
    Frames(1);
    // Thousandths again: x runs from -3 to 3 and z from 0 to 10, and the last argument of 0 takes
    // the screen offset out of the sums.
    map->UpdateCameraRange(-3000, 3000, 0, 10000, 0);
    Transform* unit = Child("Actors");
    map->UpdateCameraTarget(unit);
    unit->SetLocalPosition({2, 0, 4});
    // Jumps straight to the place without easing, so no frame is needed. The rig takes the unit's
    // x, keeps its own height of 8 and stands 10 behind in z: 4 - 10 = -6.
    Rig()->UpdateGraphImmeditery();
    EXPECT_TRUE(test::Near(RigTransform()->GetLocalPosition(), {2, 8, -6}));

    // Outside the range on both axes: x 9 is held at 3 and z 20 at 10, which puts the rig at z 10
    // - 10 = 0.
    unit->SetLocalPosition({9, 0, 20});
    // Five seconds of frames. Easing closes in on its goal step by step, hence the long run and
    // the wider tolerance below.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        Rig()->UpdateGraph();
    }
    EXPECT_TRUE(test::Near(RigTransform()->GetLocalPosition(), {3, 8, 0}, 1e-3f))
        << "clamped to x 3 and z 10, standing 10 back";

    // The goal is now x 0 with the rig near x 3, so one eased step has to end strictly between the
    // two.
    unit->SetLocalPosition({0, 0, 5});
    Frames(1);
    const float before = RigTransform()->GetLocalPosition().x;
    Rig()->UpdateGraph();
    const float after = RigTransform()->GetLocalPosition().x;
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0) << "it eases, it does not jump";
    map->UpdateCameraTarget(nullptr);
    Rig()->UpdateGraph();
    EXPECT_EQ(RigTransform()->GetLocalPosition().x, after) << "no target, no move";
}

TEST_F(BattleMapView, ADragMovesTheRigAgainstTheFingerAndStaysInRange) {
    Frames(1);
    // A range of 100 units each way keeps the limits out of this first drag.
    map->UpdateCameraRange(-100000, 100000, -100000, 100000, 0);
    RigTransform()->SetLocalPosition({0, 8, -10});
    // Eighty units of drag make one unit of movement, with the sign turned: 80 gives x -1, and
    // -160 gives z -10 + 2 = -8.
    map->DragCamera(80, -160);
    EXPECT_TRUE(test::Near(RigTransform()->GetLocalPosition(), {-1, 8, -8}));

    map->UpdateCameraRange(-500, 500, 0, 5000, 0);
    // Unlimited, this drag would add 10 to x and 20 to z and end at x 9, z 12. The limits are
    // those of the point looked at, so the rig's own z stops 10 short of the range's 5.
    map->DragCamera(-800, -1600);
    EXPECT_TRUE(test::Near(RigTransform()->GetLocalPosition(), {0.5f, 8, -5})) << "x at most 0.5, z at most 5 - 10";
}

TEST_F(BattleMapView, AShakeStaysWithinItsAmountAndEndsExactlyAtItsOrigin) {
    Frames(1);
    Transform* camera = map->sceneCamera->GetTransform();
    // Taken before the shake starts, since the offsets below and the final comparison are measured
    // from it.
    const Vector3 origin = camera->GetLocalPosition();
    map->SceneShake(0.1f, 0.5f, 3);
    int frames = 0;
    bool moved = false;
    // The cap of 100 frames turns a shake that never ends into a failed check instead of a test
    // that hangs.
    while (map->IsShaking() && frames < 100) {
        Frames(1);
        ++frames;
        const Vector3 offset = camera->GetLocalPosition() - origin;
        // The reach is lopsided: an amount of 0.5 allows offsets from -0.5 up to 1.0, on x and z
        // alike.
        EXPECT_GE(offset.x, -0.5f);
        EXPECT_LE(offset.x, 1.0f);
        EXPECT_GE(offset.z, -0.5f);
        EXPECT_LE(offset.z, 1.0f);
        EXPECT_FLOAT_EQ(offset.y, 0);
        // Without this a shake that stood still would pass all the limits above.
        moved = moved || offset.x != 0;
    }
    EXPECT_TRUE(moved);
    // A shake of 0.1 s at 60 frames a second lasts six frames. The upper bound of 8 leaves one
    // frame for rounding in the summed time.
    EXPECT_GE(frames, 7) << "six frames of shaking, then the one that sees no time left";
    EXPECT_LE(frames, 8);
    // Compared without a tolerance, so the origin has to be put back as it was; a small remainder
    // from each shake would let the camera drift.
    EXPECT_EQ(camera->GetLocalPosition(), origin);
}

TEST_F(BattleMapView, TheDecorationStandsInFloatingThousandthsAndIsReplaced) {
    Template("Deco/banner", "Banner");
    // The two numbers are x and z in thousandths, 2.5 and -1.25. The height is not passed in: it
    // comes out as 0.05.
    map->CreateMapObject("Deco/banner", 2500, -1250);
    GameObject* banner = map->GetMapObject();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetTransform()->GetParent(), Child("Effects"));
    EXPECT_TRUE(test::Near(banner->GetTransform()->GetLocalPosition(), {2.5f, 0.05f, -1.25f}));
    // A handle turns false once its object is destroyed, which a plain pointer could not tell us.
    const Handle<GameObject> first = banner;
    ErrorLogCapture log;
    // The old decoration goes even though the new template cannot be loaded, so the map ends up
    // with none rather than with the former one.
    map->CreateMapObject("Deco/missing", 0, 0);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(map->GetMapObject(), nullptr);
    EXPECT_EQ(log.Count(ELogLevel::Error, "Deco/missing"), 1);
}

TEST_F(BattleMapView, PlotsAreFoundByNumberAndADuplicateNumberKeepsTheFirst) {
    // Changed before the first frame, in which the map gathers its plots and meets the number 3
    // twice.
    Child("Plots/Crates/Loot")->GetGameObject()->GetComponent<PlotEnity>()->guid = 3;
    ErrorLogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(ELogLevel::Error, "Loot has the guid 3 of plot Crate"), 1);
    EXPECT_EQ(map->GetPlot(3)->GetGameObject()->GetName(), "Crate");
    EXPECT_EQ(map->GetPlot(9), nullptr) << "inactive plots are not the map's";
    EXPECT_EQ(map->GetPlots().size(), 4u);

    PlotEnity* rock = map->GetPlot(1);
    rock->UpdatePlotAlpha(0.5f);
    MaterialPropertyBlock block;
    rock->GetComponent<MeshRenderer>()->GetPropertyBlock(block);
    // The value is read from the renderer's property block, not from a material. The fallback of 1
    // is what a block without the property would give, so 0.5 proves it was written.
    EXPECT_EQ(block.GetFloat("_Transparency", 1), 0.5f);
    const Handle<GameObject> rockObject = rock->GetGameObject();
    // The number stops resolving at once, before a frame has run, while the game object itself is
    // checked only after the next frame.
    rock->Dispose();
    EXPECT_EQ(map->GetPlot(1), nullptr);
    Frames(1);
    EXPECT_FALSE(rockObject);
}

// Stands in for the effect holder: it answers ids and records what it was asked.
class RecordingHolder final : public IEffectHolder {
public:
    // The list belongs to the test and has to outlive the holder, which still writes to it when
    // its map is destroyed.
    explicit RecordingHolder(std::vector<std::string>* a_calls) : m_calls(a_calls) {}
    // Returns 41 here and 42 for particles, so a test can tell that the id it gets back came from
    // this holder and from which call.
    int PlayImage(const std::string& a_path, const Vector3Int&, const Vector3Int&, int) override {
        m_calls->push_back("image " + a_path);
        return 41;
    }
    int PlaySpine(const std::string&, const Vector3Int&, const Vector3Int&, const std::string&, bool, int) override {
        return 0;
    }
    int PlayAnimator(const std::string&, const std::string&, const Vector3Int&, const Vector3Int&, bool, int) override {
        return 0;
    }
    int PlayPar(const std::string& a_path, const Vector3Int& a_pos, const Vector3Int&, bool, int, int) override {
        // Only x is noted, as the whole number received, which shows whether thousandths arrive
        // unconverted.
        m_calls->push_back("par " + a_path + " " + std::to_string(a_pos.x));
        return 42;
    }
    // This call and the others with empty bodies or fixed answers leave no trace in the list, so a
    // test on the recorded calls cannot notice them.
    int PlayScenePar(const std::string&, const Vector3Int&, const Vector3Int&, bool, int) override { return 0; }
    void StopEffect(int a_id) override { m_calls->push_back("stop " + std::to_string(a_id)); }
    EffectBase* GetEffectByGUID(int) override { return nullptr; }
    bool IsEffectFinished(int) override { return false; }
    void UpdateEffects(int a_ms) override { m_calls->push_back("update " + std::to_string(a_ms)); }
    void SetAnimatorSpeed(float) override {}
    void ClearEffects() override { m_calls->push_back("clear"); }
    void PauseEffect(int) override {}
    void ResetEffect(int) override {}

private:
    std::vector<std::string>* m_calls;
};

TEST_F(BattleMapView, EffectsGoToTheHolderMadeOnTheEffectRootAndAreClearedWithTheMap) {
    EXPECT_EQ(map->PlayImage("Fx/ring", {}, {}, 4), 0) << "a template that does not load starts nothing";
    // An id that was never handed out counts as finished, so a caller waiting on it does not wait
    // forever.
    EXPECT_TRUE(map->IsEffectFinished(5));

    std::vector<std::string> calls;
    Transform* owner = nullptr;
    // The maker has to be set before the map below is created and started, or that map would not
    // get the recording holder.
    EffectHolders::SetMaker([&](Transform& a_owner) {
        owner = &a_owner;
        return std::make_unique<RecordingHolder>(&calls);
    });
    const auto other = AssetManager::Get()->CreateObject("Maps/arena", AssetLoader::kTemplateKind, false);
    BattleMap* fresh = other->GetGameObject()->GetComponent<BattleMap>();
    Frames(1);
    // The maker captures locals of this test by reference, so it is taken away again as soon as
    // the new map has made its holder.
    EffectHolders::SetMaker(nullptr);
    EXPECT_EQ(owner, fresh->effectRoot.Get());
    EXPECT_EQ(fresh->PlayImage("Fx/ring", {}, {}, 4), 41);
    EXPECT_EQ(fresh->PlayPar("Fx/dust", {1500, 0, 0}, {1000, 1000, 1000}, true, 0, 2), 42);
    fresh->UpdateGraph(16);
    fresh->StopEffect(41);
    // Destroyed while the list is still in scope, because the holder writes its last entry,
    // "clear", on the way out.
    AssetManager::Get()->DestroyObject(other);
    Frames(1);
    // The whole list is compared, so order counts and an extra or doubled recorded call fails too.
    EXPECT_EQ(calls, (std::vector<std::string>{"image Fx/ring", "par Fx/dust 1500", "update 16", "stop 41", "clear"}));
}

TEST_F(BattleMapView, AMapLoadsItsOwnLightmapsWhenItStarts) {
    files["Light/sky.png"] = test::PngBytes(Image(2, 2, {40, 60, 90, 255}));
    // Added before the first frame, since the map loads the lightmaps as it starts and would miss
    // a component that came later.
    arena->AddComponent<PrefabLightmapData>()->textureData = {{"", "Light/sky.png"}};
    Frames(1);
    ASSERT_EQ(LightmapSettings::GetLightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::GetLightmaps()[0].color->GetName(), "Light/sky.png");
}

TEST_F(BattleMapView, TheMinimapPlacesObstaclesOnWholeCells) {
    Template("Mini/map", "Mini", R"("children": [{"name": "Plane"},
        {"name": "Camera_Mini", "components": [{"type": "Camera"}]},
        {"name": "Camera_All", "components": [{"type": "Camera"}]}])");
    Template("Mini/rock", "Rock");
    Template("Mini/dot", "Dot");
    // A plain object rather than a component: it acts only when called, and what it creates has to
    // be released through Destroy.
    MiniMap mini;
    mini.CreateObstacle("Mini/rock", 2500, 0);
    EXPECT_TRUE(mini.GetPlaced().empty()) << "before Init there is nothing to place on";
    mini.Init("Mini/map");
    ASSERT_NE(mini.GetGraph(), nullptr);
    // The template does not ask for this camera to be off, so the state seen here is the one Init
    // leaves.
    EXPECT_FALSE(mini.GetAllCamera()->GetEnabled());
    mini.SetAllCameraEnable(true);
    EXPECT_TRUE(mini.GetAllCamera()->GetEnabled());

    mini.CreateObstacle("Mini/rock", 2500, -2500);
    Transform* rock = mini.GetPlaced().back()->GetGameObject()->GetTransform();
    EXPECT_EQ(rock->GetParent(), mini.GetGraph()->GetTransform());
    // 2500 / 1000 is 2 and -2500 / 1000 is -2. Rounding down instead would put the second at -3, a
    // cell further out.
    EXPECT_TRUE(test::Near(rock->GetLocalPosition(), {2, 0, -2})) << "integer division, toward zero";
    Transform* dot = mini.CreateActor("Mini/dot");
    ASSERT_NE(dot, nullptr);
    {
        ErrorLogCapture log;
        EXPECT_EQ(mini.CreateActor("Mini/gone"), nullptr);
        EXPECT_EQ(log.Count(ELogLevel::Error, "Mini/gone"), 1);
    }
    mini.UpdateCameraPosition(3, 4);
    // Takes whole units, not thousandths, and the camera's height comes out as 20.
    EXPECT_TRUE(test::Near(mini.GetMiniCamera()->GetTransform()->GetLocalPosition(), {3, 20, 4}));
    mini.SetPlaneSize(9, 1, 12);
    EXPECT_TRUE(test::Near(mini.GetGraph()->GetTransform()->Find("Plane")->GetLocalScale(), {9, 1, 12}));

    const Handle<GameObject> graph = mini.GetGraph();
    const Handle<GameObject> marker = dot->GetGameObject();
    mini.Destroy();
    Frames(1);
    EXPECT_FALSE(graph);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(mini.GetPlaced().empty());
    // A call after Destroy has no plane left to size and must simply return.
    mini.SetPlaneSize(1, 1, 1);
}

TEST_F(BattleMapView, InstancingGathersThePlacesOfEachKeyAtUnitScale) {
    // Two places share the key pine: one is scaled by 3 and the other turned by 90 degrees with a
    // different mesh, so scale, rotation and choice of mesh can be told apart.
    Template("Deco/trees", "Trees", R"("components": [{"type": "GupInstancing"}], "children": [
        {"name": "A", "position": [1, 0, 0], "scale": [3, 3, 3],
         "components": [{"type": "InstanceEntity", "fields": {"key": "pine", "mesh": "Cube"}}]},
        {"name": "B", "position": [2, 0, 0], "rotation": [0, 90, 0],
         "components": [{"type": "InstanceEntity", "fields": {"key": "pine", "mesh": "Quad"}}]},
        {"name": "C", "components": [{"type": "InstanceEntity", "fields": {"key": "bush", "mesh": "Cube"}}]}])");
    const auto trees = AssetManager::Get()->CreateObject("Deco/trees", AssetLoader::kTemplateKind, false);
    Frames(1);
    auto* instancing = trees->GetGameObject()->GetComponent<GupInstancing>();
    EXPECT_EQ(instancing->GetInstanceCount("pine"), 2u);
    EXPECT_EQ(instancing->GetInstanceCount("bush"), 1u);
    EXPECT_EQ(instancing->entities["pine"]->GetGameObject()->GetName(), "A") << "the first one's mesh draws the key";
    // Matrices are indexed column first: [0][0] is the x scale and [3][0] the x position, here 1
    // and 1 although the child is scaled by 3.
    const glm::mat4& first = instancing->dicMat["pine"][0];
    EXPECT_FLOAT_EQ(first[0][0], 1) << "the placeholder's scale is not used";
    EXPECT_FLOAT_EQ(first[3][0], 1);
    const glm::mat4& turned = instancing->dicMat["pine"][1];
    // Column 0 is where the x axis ends up. A yaw of 90 degrees turns +x to -z, hence -1 in its z
    // entry; the rotation is kept while the scale is dropped.
    EXPECT_NEAR(turned[0][2], -1, 1e-5) << "a quarter turn about y";
}

TEST_F(BattleMapView, TheLayoutNumbersThePlotsInHierarchyOrderAndTruncatesThousandths) {
    const MapData data = MapExporter::Collect(*map);
    EXPECT_EQ(data.row, 12);
    EXPECT_EQ(data.column, 9);
    ASSERT_EQ(data.plotDatas.size(), 2u);
    const PlotData& rock = data.plotDatas[0];
    // The inner braces hold guid, id, x, z, type, width and height, and the number after them is
    // param. Truncation goes toward zero: -0.0004 * 1000 = -0.4 becomes 0.
    EXPECT_EQ(rock, (PlotData{{1, 301, 0, 3000, EMapEntityType::Indestructible, 2000, 1000}, 0})) << "-0.0004 gives 0";
    // Its number is 3, not 2, because numbering runs through the hierarchy across all the lists:
    // the born point between the two plots takes 2.
    EXPECT_EQ(data.plotDatas[1], (PlotData{{3, 40, 500, 1250, EMapEntityType::Destructible, 1000, 500}, 0}))
        << "a plot's own local place, under its group";
    ASSERT_EQ(data.born.size(), 1u);
    EXPECT_EQ(data.born[0], (PlotData{{2, 11, 1999, -2000, EMapEntityType::Born, 1000, 1000}, 4}));
    ASSERT_EQ(data.randomArea.size(), 1u);
    EXPECT_EQ(data.randomArea[0].param, 0) << "only born points and item nodes bind";
    ASSERT_EQ(data.itemNode.size(), 1u);
    EXPECT_EQ(data.itemNode[0].guid, 5);
    EXPECT_EQ(data.itemNode[0].param, 8);
    // Collecting is not read-only: it stores the new numbers in the live components, and the
    // export of a template relies on that.
    EXPECT_EQ(Child("Plots/Crates/Node")->GetGameObject()->GetComponent<PlotEnity>()->guid, 5) << "written back";

    const std::string json = MapExporter::ToJson(data);
    EXPECT_EQ(json.find('\n'), std::string::npos) << "compact";
    // Commas left before a closing bracket would make the text invalid JSON, so both forms are
    // looked for.
    EXPECT_EQ(json.find(",]"), std::string::npos);
    EXPECT_EQ(json.find(",}"), std::string::npos);
    // Pins the order of the members as well as their values; param comes before the rest.
    EXPECT_EQ(json.substr(0, 44), R"({"row":12,"column":9,"plotDatas":[{"param":0)");
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["born"][0]["entityType"], 11);
    EXPECT_EQ(parsed["born"][0]["x"], 1999);
    for (const char* member : {"param", "guid", "id", "x", "z", "entityType", "width", "height"})
        EXPECT_TRUE(parsed["itemNode"][0].contains(member)) << member;
}

TEST_F(BattleMapView, ExportingAMapWritesItsNumbersIntoTheTemplateAndItsLayoutBesideTheTexts) {
    test::ProjectFolder project("export-map");
    // Numbers left over from an earlier layout, out of order.
    std::string arenaText = test::kArena;
    // Only the first match of each text is replaced. If the arena stops containing one of them,
    // find returns npos and replace throws, so the test cannot go on with unchanged numbers.
    for (const auto& [from, to] : {std::pair{"\"guid\": 1,", "\"guid\": 30,"}, {"\"guid\": 5,", "\"guid\": 2,"}})
        arenaText.replace(arenaText.find(from), std::string(from).size(), to);
    project.Write("Template/Maps/arena.template", arenaText);
    AssetLoader disk(std::make_unique<FolderFileSource>(project.Assets()));
    disk.SetSearchPaths({"", "Template"});
    // From here the world loads through the disk loader in place of the fixture's.
    disk.AttachToWorld();
    RegisterRenderAssets(disk);
    const auto written = MapTools::ExportMap(disk, project.Assets(), "Maps/arena");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], project.Assets() / "Template/Maps/arena.template");
    EXPECT_EQ(written[1], project.Assets() / "HotUpdateResources/Text/7.json");
    const std::string layout = project.Read("HotUpdateResources/Text/7.json");
    // The layout starts with the three bytes of a UTF-8 byte order mark, which are cut off before
    // parsing.
    EXPECT_EQ(layout.substr(0, 3), "\xEF\xBB\xBF");
    const auto parsed = nlohmann::json::parse(layout.substr(3));
    EXPECT_EQ(parsed["plotDatas"].size(), 2u);
    const auto arena = nlohmann::json::parse(project.Read("Template/Maps/arena.template"));
    // The indices follow the order of children in the arena template: 4 is the plots group, 3 the
    // crates in it and 2 the node. Reordering that template means changing them here.
    const auto& crates = arena["root"]["children"][4]["children"][3]["children"];
    // The 30 written above is back to 1, and below the 2 is back to 5: old numbers have no say,
    // only the place in the hierarchy.
    EXPECT_EQ(arena["root"]["children"][4]["children"][0]["components"][0]["fields"]["guid"], 1);
    EXPECT_EQ(crates[2]["components"][0]["fields"]["guid"], 5);
    EXPECT_EQ(arena["root"]["children"][4]["children"][2]["components"][0]["fields"]["guid"], 9)
        << "an inactive plot keeps its number";
    // The disk loader is a local of this test, so the fixture's own loader is attached again
    // before it goes out of scope.
    loader.AttachToWorld();
    RegisterRenderAssets(loader);
}

}  // namespace
}  // namespace korvane
