#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// 240 tweens live at once: each lasts 30 frames, 8 start every frame and 8 end.
void EngineTweens(benchmark::State& a_state) {
    constexpr int kPerFrame = 8;
    constexpr int kFrames = 30;
    constexpr double kFrameTime = 1.0 / 60;
    World world;
    world.SetFixedFrameTime(kFrameTime);
    Tweens& tweens = Tweens::Get();
    std::vector<Transform*> targets;
    for (int i = 0; i < kPerFrame * kFrames; ++i)
        targets.push_back(GameObject::Create("target")->GetTransform());
    int completions = 0;
    float sum = 0;
    const Callback<void()> onComplete = [&completions] { ++completions; };
    const Callback<void(float)> onValue = [&sum](float a_value) { sum += a_value; };
    std::size_t next = 0;
    const auto startFrame = [&] {
        for (int i = 0; i < kPerFrame; ++i) {
            Transform& target = *targets[next++ % targets.size()];
            // Just under the whole frames, so that clock rounding never carries one over.
            const float duration = static_cast<float>(kFrames * kFrameTime * 0.999);
            if (i % 2 == 0)
                tweens.LocalMove(target, {1, 2, 3}, duration).SetEase(EEase::OutCubic).OnComplete(onComplete);
            else
                tweens.Float(0, 1, duration, onValue, &target).SetEase(EEase::InOutBack);
        }
        world.RunFrame();
    };
    for (int frame = 0; frame < kFrames * 4; ++frame)
        startFrame();

    // Between frames: the 8 that ended in the last one are gone, the next 8 not yet started.
    a_state.counters["live"] = tweens.GetActiveCount();
    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state) {
        startFrame();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EngineTweens)->Name("Engine/Tweens");

}  // namespace
}  // namespace korvane
