// A search's first plan on a 64 × 64 arena with a fifth of its cells blocked, corner to corner, against
// Dijkstra with a binary heap on flat arrays under the same step rules.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "math/spatial/DStarLiteManager.h"

namespace {
constexpr int32_t kSide = 64;

// The blocked cells, stored by x * kSide + y and built once from a fixed seed, so both benchmarks
// search the same arena.
const std::vector<bool>& Blocked() {
    static const std::vector<bool> blocked = [] {
        std::mt19937 random(9);
        std::vector<bool> cells(kSide * kSide, false);
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i] = random() % 5 == 0;
        }
        // The two corners are start and goal, so they are cleared whatever the random draw gave
        // them.
        cells.front() = false;
        cells.back() = false;
        return cells;
    }();
    return blocked;
}

/// Shortest cost from (0, 0) to the far corner and the path's length in steps, or -1.
std::pair<int64_t, int32_t> Dijkstra(const std::vector<bool>& a_blocked) {
    const int32_t cells = kSide * kSide;
    std::vector<int64_t> distance(static_cast<size_t>(cells), INT64_MAX);
    std::vector<int32_t> from(static_cast<size_t>(cells), -1);
    using Item = std::pair<int64_t, int32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const int32_t goal = cells - 1;
    distance[0] = 0;
    open.push({0, 0});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // The heap has no way to lower a cost, so a cheaper route pushes the cell again. An entry
        // whose cost no longer matches the recorded one is an outdated duplicate and is dropped.
        if (d != distance[static_cast<size_t>(at)]) {
            continue;
        }
        // Step costs are positive, so the goal's cost is final once it is popped, and the rest of
        // the heap can be left.
        if (at == goal) {
            break;
        }
        const int32_t x = at / kSide;
        const int32_t y = at % kSide;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int32_t nx = x + dx;
                const int32_t ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) {
                    continue;
                }
                const int32_t next = nx * kSide + ny;
                if (a_blocked[static_cast<size_t>(next)]) {
                    continue;
                }
                const bool diagonal = dx != 0 && dy != 0;
                // A diagonal step needs both cells beside it free, so a path cannot cut a blocked
                // corner. From (3, 3) to (4, 4), both (4, 3) and (3, 4) must be open.
                if (diagonal && (a_blocked[static_cast<size_t>(nx * kSide + y)] ||
                                 a_blocked[static_cast<size_t>(x * kSide + ny)])) {
                    continue;
                }
                // A diagonal costs as much as the two straight steps it stands for, so it shortens
                // the path in steps but not in cost.
                const int64_t through = d + (diagonal ? 20 : 10);
                if (through < distance[static_cast<size_t>(next)]) {
                    distance[static_cast<size_t>(next)] = through;
                    from[static_cast<size_t>(next)] = at;
                    open.push({through, next});
                }
            }
        }
    }
    // Must come before the walk back: an unreached goal has no predecessor, and its from entry of
    // -1 is not a valid index.
    if (distance[static_cast<size_t>(goal)] == INT64_MAX) {
        return {-1, 0};
    }
    int32_t steps = 0;
    // Follows predecessors from the goal to cell 0, counting moves and not cells.
    for (int32_t at = goal; at != 0; at = from[static_cast<size_t>(at)]) {
        ++steps;
    }
    return {distance[static_cast<size_t>(goal)], steps};
}

void FirstPlan(benchmark::State& a_state) {
    auto& manager = *korvane::DStarLiteManager::Get();
    manager.CreateMap(kSide, kSide, 0, 0);
    const auto& blocked = Blocked();
    for (int32_t i = 0; i < kSide * kSide; ++i) {
        if (blocked[static_cast<size_t>(i)]) {
            // The manager is given positions at 1000 a cell. Index 200 is cell (3, 8), so it is
            // disabled at (3000, 8000).
            manager.UpdateNodeEnable(i / kSide * 1000, i % kSide * 1000, false);
        }
    }
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(manager.IsFindPath(0, 0, (kSide - 1) * 1000, (kSide - 1) * 1000));
    }
    // The map lives in a singleton, which is dropped here so that it does not stay for later
    // benchmarks.
    korvane::DStarLiteManager::Destroy();
}

// Dijkstra creates its arrays and heap on every call, so their allocation is part of the
// baseline's time.
void FirstPlanBaseline(benchmark::State& a_state) {
    const auto& blocked = Blocked();
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(Dijkstra(blocked));
    }
}
}  // namespace

BENCHMARK(FirstPlan)->Name("Path/FirstPlan");
BENCHMARK(FirstPlanBaseline)->Name("Path/FirstPlan/baseline");
