#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"

#include <cmath>
#include <memory>

#include "platform/camera/free_look_rig.hpp"
#include "platform/camera/heading.hpp"
#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/scene.hpp"
#include "platform/time.hpp"
#include "platform/world.hpp"

namespace {

using engine::Vec3;

// One frame of the walking camera while the farmer goes round and round the farmhouse 0.3 m
// off its walls, past its corners and over its porch: the camera slides along the walls, rises
// where a wall stands close behind him and comes in where one cuts across its way; every
// frame casts and pushes balls through the statics and allocates nothing.
void BM_WalkCameraRoundTheFarmhouse(benchmark::State& state) {
    engine::World world(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    engine::Scene& scene = world.createScene("Farm");
    auto block = [&](Vec3 at, Vec3 size) {
        engine::Object& o = world.createObject("Block", scene);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().size = size;
    };
    block({-15, 2.5f, -4}, {9, 5, 7});                  // the farmhouse
    block({-9.6f, 0.3f, -4}, {1.8f, 0.6f, 3.2f});       // the porch's deck
    block({-9.6f, 1.05f, -5.55f}, {1.8f, 0.9f, 0.1f});  // its railing
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Object& view = world.createObject("WalkCamera", scene);
    auto& rig = view.addComponent<engine::FreeLookRig>();
    rig.target = farmer;
    rig.distance = 5;
    rig.pivotHeight = 1.6f;
    rig.followTurn = 75;  // coming round behind him at every corner, as on the farm
    world.activateScene(scene);
    // Round the house's walls (x -19.5 to -10.5, z -7.5 to -0.5) 0.3 m out, at walking pace.
    const Vec3 corners[] = {
        {-10.2f, 0, -7.8f}, {-10.2f, 0, -0.2f}, {-19.8f, 0, -0.2f}, {-19.8f, 0, -7.8f}};
    constexpr float kStep = 1.6f / 60;
    int leg = 0;
    Vec3 at = corners[0];
    auto frame = [&] {
        const Vec3 end = corners[(leg + 1) % 4];
        if (engine::distance(at, end) <= kStep) {
            at = end;
            leg = (leg + 1) % 4;
        }
        const Vec3 toward = engine::normalized(corners[(leg + 1) % 4] - at);
        at = at + toward * kStep;
        farmer.transform().setPosition(at);
        farmer.transform().setRotation(engine::headingRotation(engine::headingOf(toward)));
        world.runFrame();
    };
    for (int i = 0; i < 2000; ++i)  // once round, every buffer grown to what it needs
        frame();
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        frame();
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_WalkCameraRoundTheFarmhouse)->Unit(benchmark::kMicrosecond);

}  // namespace
