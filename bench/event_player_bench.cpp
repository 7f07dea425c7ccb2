#include <benchmark/benchmark.h>

#include "ads/AdmobManager.hpp"
#include "bench/alloc_counter.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace {

class QuietLog final : public engine::LogSink {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// A gameplay scene with its game manager, and a list of `events` steps of 0 s, each turning one
// object on and off and calling one bound action.
struct Bed {
    QuietLog quiet;
    engine::LogSink* previous = engine::log::setSink(&quiet);
    engine::World world;
    engine::Scene& scene = world.createScene("Gameplay");
    engine::Object& managerObject = world.createObject("GameManager", scene);
    GameManager& manager = managerObject.addComponent<GameManager>();
    engine::Object& target = world.createObject("Target", scene);
    GameplayEvents list;

    explicit Bed(int events) {
        managerObject.addComponent<AdmobManager>();
        manager.env = world.createObject("Environment", scene);
        const engine::TypeInfo& objectType = engine::Registry::get().objectType();
        const engine::Operation* setActive =
            engine::Registry::get().findOperation(objectType, "SetActive");
        for (int i = 0; i < events; ++i) {
            GameplayEvent e;
            e.ObjectsToEnable = {target};
            e.ObjectsToDisable = {target};
            engine::ActionArgument on;
            on.boolean = true;
            e.DoWork = engine::ActionList({engine::Action(target.handle(), setActive->fn, on, "")});
            list.push_back(std::move(e));
        }
        world.activateScene(scene);
        world.runFrame();
    }
    ~Bed() { engine::log::setSink(previous); }
};

// One playback from start to end: its copy of the list, its routine, one frame per event.
void BM_PlayEventList(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    Bed bed(events);
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        bed.manager.InvokeEvents(bed.list);
        for (int i = 0; i < events; ++i)
            bed.world.runFrame();
    }
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_PlayEventList)->Arg(1)->Arg(8);

// Frames while many playbacks wait out a long gap: the waiting ones should cost nothing.
void BM_FrameWithWaitingPlaybacks(benchmark::State& state) {
    Bed bed(1);
    GameplayEvents longWait = bed.list;
    longWait.front().Time = 1e9f;
    for (int i = 0; i < state.range(0); ++i)
        bed.manager.InvokeEvents(longWait);
    bed.world.runFrame();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        bed.world.runFrame();
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_FrameWithWaitingPlaybacks)->Arg(1000);

}  // namespace
