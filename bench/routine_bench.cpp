/*
 * Measures coroutine cost on a routine-owning component: one start and stop pair, then a whole
 * frame with many routines waiting or resuming. Each benchmark builds its own Bed, and the frame
 * benchmarks read the allocation count only after one unmeasured frame.
 */
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"
#include "platform/component.hpp"
#include "platform/world.hpp"

namespace {

class Owner : public engine::ComponentOf<Owner> {};

// Waits a billion seconds at a time, so no routine comes due during a run.
engine::Routine waitForever() {
    for (;;)
        co_await engine::WaitForSeconds{1e9};
}

engine::Routine everyFrame() {
    for (;;)
        co_await engine::NextFrame{};
}

// Members initialise in declaration order, so world must stay ahead of the references taken from
// it.
struct Bed {
    engine::World world;
    engine::Scene& scene = world.createScene("Bench");
    Owner& owner = world.createObject("Owner", scene).addComponent<Owner>();
    Bed() { world.activateScene(scene); }
};

void BM_StartRoutine(benchmark::State& state) {
    Bed bed;
    for (auto _ : state) {
        auto id = bed.owner.startRoutine(waitForever());
        bed.owner.stopRoutine(id);
    }
}
BENCHMARK(BM_StartRoutine);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Bed bed;
    for (int i = 0; i < state.range(0); ++i)
        (void)bed.owner.startRoutine(waitForever());
    // The first frame after starting the routines stays out of the count.
    bed.world.runFrame();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        bed.world.runFrame();
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000);

void BM_FrameWithResumingRoutines(benchmark::State& state) {
    Bed bed;
    for (int i = 0; i < state.range(0); ++i)
        (void)bed.owner.startRoutine(everyFrame());
    bed.world.runFrame();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        bed.world.runFrame();
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_FrameWithResumingRoutines)->Arg(10000);

}  // namespace
