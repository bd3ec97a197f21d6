/*
 * Compares reusing a pooled object with making a new one each time, by time and by heap
 * allocations. Both benchmarks run AssetObjects, whose cycle creates one object from an in-memory
 * template and gives it back; only the flag differs.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "core/AssetManager.h"
#include "core/CoreAssets.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// Knows a single path; every other path is reported as absent and reads as nullopt.
class OneTemplate final : public IFileSource {
public:
    bool Exists(const std::string& a_path) const override { return a_path == kFile; }
    std::optional<std::string> Read(const std::string& a_path) const override {
        if (a_path != kFile)
            return std::nullopt;
        return R"({"root": {"name": "Bullet", "children": [{"name": "Trail"}, {"name": "Spark"}]}})";
    }

private:
    static constexpr const char* kFile = "Battle/Bullet.template";
};

// A bullet view made and given back, as a battle does for every shot: with reuse, and as the
// baseline without it (load, instantiate and destroy each time).
void AssetObjects(benchmark::State& a_state, bool a_bFromPool) {
    World world;
    AssetLoader loader(std::make_unique<OneTemplate>());
    CoreAssets::SetLoader(&loader);
    AssetManager& assets = *AssetManager::Get();
    const std::string path = "Battle/Bullet";
    const auto cycle = [&] {
        const std::shared_ptr<AssetObj> bullet = assets.CreateObject(path, AssetLoader::kTemplateKind, a_bFromPool);
        assets.DestroyObject(bullet);
        // Only the baseline runs a frame in each cycle, so its figures include the cost of that
        // frame.
        if (!a_bFromPool)
            world.RunFrame(0.02);
    };
    // A few cycles first, so that the reuse case is not charged for its first load.
    for (int warm = 0; warm < 3; ++warm)
        cycle();

    {
        bench::CountAllocs allocs(a_state);
        for (auto _ : a_state)
            cycle();
    }
    // The loader is a local, so the global pointer to it is cleared before it goes out of scope.
    CoreAssets::SetLoader(nullptr);
}
BENCHMARK_CAPTURE(AssetObjects, reuse, true)->Name("Core/AssetReuse");
BENCHMARK_CAPTURE(AssetObjects, baseline, false)->Name("Core/AssetReuse/baseline");

}  // namespace
}  // namespace korvane
