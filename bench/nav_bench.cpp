#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "platform/nav/nav_map.hpp"

namespace {

// A 200 × 200 m farm at 1 m cells with 50 buildings, fences and trees, the same every run.
struct Farm {
    engine::NavGridShape shape;
    std::vector<engine::NavObstacle> obstacles;

    Farm() {
        shape.min = {-100, -100};
        shape.max = {100, 100};
        std::uint32_t seed = 12345;
        auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 50; ++i) {
            engine::Vec2 at{next(-85, 85), next(-85, 85)};
            switch (i % 3) {
                case 0:  // a shed
                    obstacles.push_back(
                        engine::NavObstacle::box(at, {next(2, 8), next(2, 8)}, next(0, 90)));
                    break;
                case 1:  // a fence
                    obstacles.push_back(
                        engine::NavObstacle::box(at, {0.1f, next(8, 25)}, next(0, 180)));
                    break;
                default:  // a tree
                    obstacles.push_back(engine::NavObstacle::circle(at, next(0.5f, 2)));
            }
        }
        // A long barn wall across the middle, open at both ends, so the long path must bend.
        obstacles.push_back(engine::NavObstacle::box({0, 0}, {80, 1}));
    }
};

void BM_NavBake(benchmark::State& state) {
    Farm farm;
    engine::NavMap map;
    for (auto _ : state) {
        map.bake(farm.shape, farm.obstacles, 0);
        benchmark::DoNotOptimize(map.grid().cellCount());
    }
    state.counters["blocked cells"] = map.grid().blockedCount();
}
BENCHMARK(BM_NavBake)->Unit(benchmark::kMillisecond);

// Corner to corner across the farm, round the barn wall, toward a goal not asked for before:
// what the route line pays once when its marker changes.
void BM_NavLongPathNewGoal(benchmark::State& state) {
    Farm farm;
    engine::NavMap map;
    map.bake(farm.shape, farm.obstacles, 0);
    std::vector<engine::Vec3> corners;
    const engine::Vec3 from{-95, 0, -95};
    const engine::Vec3 goals[] = {{95, 0, 95}, {94, 0, 95}};
    // Warm: both floods have grown their buffers once.
    if (!map.calculatePath(from, goals[0], corners) || !map.calculatePath(from, goals[1], corners))
        state.SkipWithError("no path across the farm");
    std::uint64_t before = bench::allocationCount();
    int turn = 0;
    for (auto _ : state) {
        map.calculatePath(from, goals[++turn % 2], corners);
        benchmark::DoNotOptimize(corners.data());
    }
    bench::reportAllocations(state, before);
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavLongPathNewGoal)->Unit(benchmark::kMicrosecond);

// The same long way asked again every frame while the walker moves: the route line's steady
// state.
void BM_NavLongPathSameGoal(benchmark::State& state) {
    Farm farm;
    engine::NavMap map;
    map.bake(farm.shape, farm.obstacles, 0);
    std::vector<engine::Vec3> corners;
    const engine::Vec3 goal{95, 0, 95};
    map.calculatePath({-95, 0, -95}, goal, corners);
    std::uint64_t before = bench::allocationCount();
    int frame = 0;
    for (auto _ : state) {
        float step = static_cast<float>(frame++ % 20) * 0.25f;
        map.calculatePath({-95 + step, 0, -95}, goal, corners);
        benchmark::DoNotOptimize(corners.data());
    }
    bench::reportAllocations(state, before);
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavLongPathSameGoal)->Unit(benchmark::kMicrosecond);

// A goal walled in: answered from the baked regions without a search.
void BM_NavUnreachable(benchmark::State& state) {
    Farm farm;
    farm.obstacles.push_back(engine::NavObstacle::box({90, 85}, {10, 0.5f}));
    farm.obstacles.push_back(engine::NavObstacle::box({85, 90}, {0.5f, 10}));
    engine::NavMap map;
    map.bake(farm.shape, farm.obstacles, 0);
    std::vector<engine::Vec3> corners;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.calculatePath({-95, 0, -95}, {95, 0, 95}, corners));
}
BENCHMARK(BM_NavUnreachable)->Unit(benchmark::kMicrosecond);

}  // namespace
