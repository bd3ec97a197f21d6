/*
 * Loads the sample project's own templates with the real loaders and checks that they build,
 * export and run together. The fixture registers the asset kinds and makes its loader the current
 * one; each test then builds templates through AssetManager and advances the world by hand. Two of
 * the tests end by turning each captured error line into a failure, so a template that builds but
 * complains does not pass.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "BattleFixture.h"
#include "base/ErrorLog.h"
#include "battle/ActorEntity.h"
#include "battle/BattleMap.h"
#include "battle/BulletEntity.h"
#include "battle/GrassManager.h"
#include "battle/MiniMap.h"
#include "battle/PlotGrass.h"
#include "battle/tools/MapExporter.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "host/SearchPaths.h"

namespace korvane {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(KORVANE_SOURCE_DIR) / "sample" / "Assets";

// The sample's arena, read from its own folder by the paths that the host searches.
class SampleArena : public ::testing::Test {
protected:
    // The managers are process-wide, so whatever an earlier test left in them is dropped first.
    // Search paths, the current loader and the asset kinds are then set up before a test asks for
    // its first template.
    SampleArena() : loader(std::make_unique<FolderFileSource>(kAssets)) {
        test::BattlePlatform();
        AssetManager::Destroy();
        GrassManager::Init();
        world.SetFixedFrameTime(1.0 / 60.0);
        loader.SetSearchPaths(ProjectSearchPaths());
        loader.AttachToWorld();
        CoreAssets::SetLoader(&loader);
        RegisterRenderAssets(loader);
        RegisterParticleTypes();
        RegisterSkeletonAssets(loader);
        BattleTypes::Register();
    }
    // This body runs before the members are destroyed, so the global pointers to the loader are
    // cleared while it still exists and cannot outlive it.
    ~SampleArena() override {
        GrassManager::Init();
        AssetManager::Destroy();
        CoreAssets::SetLoader(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    // The caller has to keep the result for as long as it uses the object.
    std::shared_ptr<AssetObj> Build(const std::string& a_path) {
        return AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, false);
    }

    // Declared first, so it already listens while the other members and the constructor's body set
    // things up.
    ErrorLogCapture log;
    World world;
    AssetLoader loader;
};

TEST_F(SampleArena, EveryTemplateLoadsAndBuildsWithoutAnError) {
    int built = 0;
    for (const char* folder : {"Arena", "Battle"})
        for (const auto& entry :
             std::filesystem::directory_iterator(kAssets / "HotUpdateResources" / "Template" / folder)) {
            // The template path is the folder and the file name without its extension, as in
            // "Arena/Hero".
            const std::string path = std::string(folder) + "/" + entry.path().stem().string();
            const std::shared_ptr<AssetObj> object = Build(path);
            ASSERT_TRUE(object && object->GetGameObject()) << path;
            ++built;
        }
    // Lets errors that arise only when the built objects run reach the log before it is read.
    world.RunFrame();
    // A lower bound, so adding templates needs no change here, while a folder that has lost its
    // files fails.
    EXPECT_GE(built, 18);
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
}

// What the script module reads of the arena is its exported layout: every grass plot there must say
// it is grass, or the battle logic takes it for a block.
TEST_F(SampleArena, TheArenasLayoutExportsEachPlotAsItsKind) {
    const std::shared_ptr<AssetObj> arena = Build("Arena/Map");
    BattleMap* map = arena->GetGameObject()->GetComponent<BattleMap>();
    ASSERT_NE(map, nullptr);
    const MapData data = MapExporter::Collect(*map);
    int grass = 0;
    for (const PlotData& plot : data.plotDatas) {
        // The exported plot is led back to its source by guid, so the check does not depend on the
        // export's order.
        const PlotEnity* source = map->GetPlot(plot.guid);
        ASSERT_NE(source, nullptr) << plot.guid;
        // The class of the source component decides what is grass. The exported kind is checked
        // both ways: grass must say so, and nothing else may.
        const bool isGrass = dynamic_cast<const PlotGrass*>(source) != nullptr;
        grass += isGrass;
        if (isGrass)
            EXPECT_EQ(plot.entityType, EMapEntityType::Grass) << source->GetGameObject()->GetName();
        else
            EXPECT_NE(plot.entityType, EMapEntityType::Grass) << source->GetGameObject()->GetName();
    }
    EXPECT_EQ(grass, 8);
    // In the JSON text the kind is a plain number, which the script side reads.
    EXPECT_EQ(nlohmann::json::parse(MapExporter::ToJson(data))["plotDatas"].back()["entityType"], 10);
}

TEST_F(SampleArena, TheArenaRunsItsHeroPetBulletEffectsAndMinimap) {
    const std::shared_ptr<AssetObj> arena = Build("Arena/Map");
    // The map is asked for through its static instance only after a frame has run.
    world.RunFrame();
    BattleMap* map = BattleMap::GetInstance();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->GetPlot(1), nullptr) << "the first rock";
    EXPECT_NE(map->GetPlot(4), nullptr) << "the first crate";

    CombineSkin skin;
    skin.skeleton = "Arena/Hero";
    auto hero = std::make_shared<ActorEntity>();
    hero->Init(skin, true);
    hero->RidePet("Arena/Pet");
    ASSERT_NE(hero->GetModel(), nullptr);
    EXPECT_NE(hero->GetPet(), nullptr);
    ASSERT_NE(hero->GetRing(), nullptr);
    EXPECT_NE(hero->GetRing()->GetTransform()->Find("arrow"), nullptr) << "the ring turns its arrow";

    auto bullet = std::make_shared<BulletEntity>();
    bullet->Init("Arena/Bullet");
    bullet->UpdatePosition(1, 0, 0);

    const Vector3Int at{0, 0, 0}, one{1000, 1000, 1000};
    // Four ways to start an effect, each returning an id; zero would mean that it did not start.
    const int effects[] = {
        map->PlayPar("Arena/Burst", at, one, true, 0, 0), map->PlayAnimator("Arena/Puff", "Puff", at, one, true, 0),
        map->PlaySpine("Arena/Slash", at, one, "swing", true, 0), map->PlayImage("Arena/Mark", at, one, 0)};
    for (const int id : effects)
        EXPECT_NE(id, 0) << "every kind of effect starts";

    MiniMap mini;
    mini.Init("Arena/MiniMap");
    mini.CreateObstacle("Arena/MiniRock", 2500, 0);
    EXPECT_NE(mini.GetGraph(), nullptr);
    EXPECT_EQ(mini.GetPlaced().size(), 1u);

    // One skinned mesh on the model, bent by the skeleton under it: a bind pose for every bone.
    const auto* body = hero->GetModel()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetSharedMesh(), nullptr);
    const Mesh& mesh = *body->GetSharedMesh();
    // Asserted because a bone is taken by index further down.
    ASSERT_EQ(body->GetBones().size(), 9u);
    EXPECT_EQ(mesh.bindPoses.size(), body->GetBones().size());
    EXPECT_EQ(mesh.boneWeights.size(), mesh.positions.size());
    EXPECT_EQ(mesh.subMeshes.size(), body->GetSharedMaterials().size()) << "cloth, skin and hair";
    Transform* knee = hero->GetModel()->Find("Hips/LegL/KneeL");
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(body->GetBones()[6].Get(), knee);
    // The bind pose of a bone undoes its place at rest, so at rest the mesh stands where it was built.
    const glm::vec4 restKnee = mesh.bindPoses[6] * glm::vec4(-0.15f, 0.45f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::length(glm::vec3(restKnee)), 0.0f, 1e-5f);

    // Walking swings the legs and bends the knees.
    hero->DestroyPet();
    hero->PlayMove(1);
    // Both start outside the possible range, so the first frame replaces them.
    float least = 360, most = -360;
    for (int i = 0; i < 40; ++i) {
        world.RunFrame();
        float bend = knee->GetLocalEulerAngles().x;
        // Angles are read between 0 and 360. Without this step a knee going from -10 to 30 would
        // read as 350 and 30, a swing of 320 instead of 40.
        bend = bend > 180 ? bend - 360 : bend;
        least = std::min(least, bend);
        most = std::max(most, bend);
    }
    EXPECT_GT(most - least, 30.0f) << "the knee bends and straightens in a step";
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
    // Both are disposed here, while the world and the loader are still in place.
    bullet->Dispose();
    hero->Dispose();
}

}  // namespace
}  // namespace korvane
