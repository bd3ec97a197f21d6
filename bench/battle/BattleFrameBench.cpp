/*
 * Measures the time and the heap allocations of one battle frame in a warmed-up scene whose
 * templates come from memory instead of disk. BattleFrame builds the world, the loader, the arena,
 * the grass, the actors and the bullets, runs its step until the scene has settled, and then times
 * the same step. The two benchmarks differ only in the number of bullets. The managers and the
 * core loader are global, so they are reset at both ends of a run.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "battle/ActorEntity.h"
#include "battle/BattleMap.h"
#include "battle/BattleTypes.h"
#include "battle/BulletEntity.h"
#include "battle/GrassManager.h"
#include "battle/PlotGrass.h"
#include "core/AssetManager.h"
#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// Serves files from a map of path to text; a path that is not in the map reads as nullopt.
class Files final : public IFileSource {
public:
    explicit Files(std::map<std::string, std::string> a_files) : m_files(std::move(a_files)) {}
    bool Exists(const std::string& a_path) const override { return m_files.contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = m_files.find(a_path);
        return found == m_files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string> m_files;
};

// In the arena, each "ref" names the "id" of a child, so actorRoot points at the Actors node. The
// code below asks for templates without their ending: "Maps/arena" stands for
// "Maps/arena.template".
const std::map<std::string, std::string> kTemplates{
    {"Maps/arena.template", R"({"root": {"name": "Arena", "components": [{"type": "BattleMap", "fields": {
        "actorRoot": {"ref": "actors"}, "effectRoot": {"ref": "effects"}, "bulletRoot": {"ref": "bullets"}}}],
        "children": [{"name": "Actors", "id": "actors"}, {"name": "Effects", "id": "effects"},
                     {"name": "Bullets", "id": "bullets"}]}})"},
    {"Role/hero.template", R"({"root": {"name": "Hero", "components": [{"type": "PositionController"}],
        "children": [{"name": "model"}, {"name": "Bottom"}]}})"},
    {"Battle/indicator.template", R"({"root": {"name": "Indicator"}})"},
    {"Battle/quan.template", R"({"root": {"name": "Ring", "children": [{"name": "arrow"}]}})"},
    {"Battle/shadow.template", R"({"root": {"name": "Shadow"}})"},
    {"Bullets/dot.template", R"({"root": {"name": "Dot"}})"},
};

// One warm battle frame without rasterising: 8 units walking in circles, 400 grass plots on a 20
// by 20 field, and bullets flying straight across it, all pushed by the script's positions.
void BattleFrame(benchmark::State& a_state, int a_bullets) {
    const int bulletCount = a_bullets;
    World world;
    // Each frame advances the same time however long it took to compute, at the rate that step
    // uses for its own clock.
    world.SetFixedFrameTime(1.0 / 60);
    AssetLoader loader(std::make_unique<Files>(kTemplates));
    loader.AttachToWorld();
    CoreAssets::SetLoader(&loader);
    BattleTypes::Register();
    AssetManager::Destroy();
    GrassManager::Init();
    const auto arena = AssetManager::Get()->CreateObject("Maps/arena", AssetLoader::kTemplateKind, false);
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            GameObject* grass = GameObject::Create("Grass");
            grass->GetTransform()->SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(z)});
            grass->AddComponent<MeshRenderer>();
            grass->AddComponent<PlotGrass>();
        }
    CombineSkin skin;
    skin.skeleton = "Role/hero";
    std::vector<std::shared_ptr<ActorEntity>> actors;
    for (int i = 0; i < 8; ++i) {
        actors.push_back(std::make_shared<ActorEntity>());
        actors.back()->Init(skin, i == 0);
        GrassManager::AddActor(actors.back());
    }
    std::vector<std::shared_ptr<BulletEntity>> bullets;
    for (int i = 0; i < bulletCount; ++i) {
        bullets.push_back(std::make_shared<BulletEntity>());
        bullets.back()->Init("Bullets/dot");
        bullets.back()->bCheck = true;
        GrassManager::AddBlister(bullets.back());
    }
    int frame = 0;
    const auto step = [&] {
        // The first call sees t = 0 and the 61st sees t = 1, so the motion depends on the frame
        // count and not on the machine's speed.
        const float t = static_cast<float>(frame++) / 60;
        for (size_t i = 0; i < actors.size(); ++i) {
            // The index puts neighbours one radian apart on a circle of radius 6 around (10, 10),
            // so both coordinates stay between 4 and 16, inside the field. The vector passed to
            // UpdateRotation is the direction of travel along that circle.
            const float a = t + static_cast<float>(i);
            actors[i]->UpdatePosition(10 + 6 * std::cos(a), 0, 10 + 6 * std::sin(a));
            actors[i]->UpdateRotation(-std::sin(a), 0, std::cos(a));
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            // Bullets fly 4 units a second along x, start 0.37 apart and wrap at 20: at t = 5
            // bullet 0 is back at 0 and bullet 1 is near 0.37. The index modulo 20 spreads them
            // over the rows, so 800 bullets make 40 in each.
            const float x = std::fmod(t * 4 + static_cast<float>(i) * 0.37f, 20.0f);
            bullets[i]->UpdatePosition(x, 0.5f, static_cast<float>(i % 20));
        }
        world.RunFrame();
    };
    // 600 frames cover ten seconds of motion, in which each bullet crosses the field's width twice
    // and each actor completes a full circle, so first-time work is done before counting starts.
    for (int warm = 0; warm < 600; ++warm)
        step();
    {
        // The inner block ends the count before the Dispose calls below, which would otherwise be
        // included.
        bench::CountAllocs allocs(a_state);
        for (auto _ : a_state)
            step();
    }
    // Bullets and actors are disposed of while the managers and the loader still exist. The global
    // loader pointer is cleared last, before the local loader it points to is destroyed on return.
    for (auto& bullet : bullets)
        bullet->Dispose();
    for (auto& actor : actors)
        actor->Dispose();
    GrassManager::Init();
    AssetManager::Destroy();
    CoreAssets::SetLoader(nullptr);
}
void WithManyBullets(benchmark::State& a_state) {
    BattleFrame(a_state, 800);
}
void WithFewBullets(benchmark::State& a_state) {
    BattleFrame(a_state, 200);
}
BENCHMARK(WithManyBullets)->Name("Battle/Frame")->Unit(benchmark::kMillisecond);
BENCHMARK(WithFewBullets)->Name("Battle/Frame/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
