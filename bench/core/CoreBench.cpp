/*
 * Times one frame of event dispatch and one of timer firing, a hundred of each, and counts
 * allocations during the timed loop. Each benchmark destroys its singleton and fetches it again,
 * binds everything to one local Sink, and runs three frames untimed before counting starts. The
 * Sink's total goes to DoNotOptimize so that the handlers' work stays observable.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/EventSystem.h"
#include "core/TimerManager.h"

namespace korvane {
namespace {

constexpr int kPerFrame = 100;

struct Sink {
    long total = 0;
    void OnEvent(Event& a_event) { total += a_event.intParam; }
    void OnTimer(int a_count) { total += a_count; }
};

// A frame of a busy game: a hundred events sent, then delivered by the tick.
void CoreEvents(benchmark::State& a_state) {
    EventSystem::Destroy();
    EventSystem* events = EventSystem::Get();
    Sink sink;
    for (int id = 0; id < kPerFrame; ++id) {
        events->DefineEvent(id, "event" + std::to_string(id));
        events->RegisterEventHandler(id, EventSystem::Handler::Bind(&sink, &Sink::OnEvent));
    }
    const auto frame = [&] {
        for (int id = 0; id < kPerFrame; ++id)
            events->SendEvent(id, id);
        events->Tick(0.016f);
    };
    for (int warm = 0; warm < 3; ++warm)
        frame();

    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state)
        frame();
    benchmark::DoNotOptimize(sink.total);
    // Done while sink is still in scope, because the handlers were bound to its address.
    EventSystem::Destroy();
}
BENCHMARK(CoreEvents)->Name("Core/Events");

// A frame with a hundred running timers, each firing.
void CoreTimers(benchmark::State& a_state) {
    double now = 0;
    TimerManager::SetRealTimeSource([&now] { return now; });
    TimerManager::Destroy();
    TimerManager* timers = TimerManager::Get();
    Sink sink;
    for (int i = 0; i < kPerFrame; ++i)
        timers->CreateTimer(0.5f, 0, GameTimer::ArriveCallBack::Bind(&sink, &Sink::OnTimer));
    const auto frame = [&] {
        // The real-time source and the tick must advance together, by the 0.5 the timers were
        // created with.
        now += 0.5;
        timers->Tick(0.5f);
    };
    for (int warm = 0; warm < 3; ++warm)
        frame();

    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state)
        frame();
    benchmark::DoNotOptimize(sink.total);
    TimerManager::Destroy();
    // The source refers to the local now, so it has to be replaced before this function returns.
    TimerManager::SetRealTimeSource(nullptr);
}
BENCHMARK(CoreTimers)->Name("Core/Timers");

}  // namespace
}  // namespace korvane
