#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace korvane::bench {

/// Heap allocations made by this program so far, on every thread (the benchmark program replaces
/// the global `operator new` to count them).
std::uint64_t AllocationCount();

/// Sets the benchmark's `allocs` counter to the allocations made per iteration between its
/// construction and its destruction. Make it after the warm-up, just before the timed loop:
///
///     CountAllocs allocs(a_state);
///     for (auto _ : a_state) { ... }
class CountAllocs {
public:
    explicit CountAllocs(benchmark::State& a_state) : m_state(a_state), m_start(AllocationCount()) {}
    ~CountAllocs() {
        m_state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - m_start), benchmark::Counter::kAvgIterations);
    }
    CountAllocs(const CountAllocs&) = delete;
    CountAllocs& operator=(const CountAllocs&) = delete;

private:
    benchmark::State& m_state;
    std::uint64_t m_start;
};

}  // namespace korvane::bench
