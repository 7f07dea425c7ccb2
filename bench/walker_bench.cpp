#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/character/walker.hpp"
#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene.hpp"
#include "platform/time.hpp"
#include "platform/world.hpp"

namespace {

using engine::Vec3;

// One frame of the farmer walking to and fro over the ground's every kind of going: up and
// down a 0.3 m step, up and down a 30 degree slope, along a wall at a slant. Every path of his
// stride runs (the step's edge, the slope's face, the slide along the wall) and allocates
// nothing.
void BM_WalkerOverStepsSlopesAndAlongAWall(benchmark::State& state) {
    engine::World world(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    engine::Scene& scene = world.createScene("Farm");
    auto block = [&](Vec3 at, Vec3 size, float tilt) {
        engine::Object& o = world.createObject("Block", scene);
        o.transform().setPosition(at);
        o.transform().setRotation(engine::Quat::euler({tilt, 0, 0}));
        o.addComponent<engine::BoxCollider>().size = size;
    };
    block({0, 0.15f, 3}, {4, 0.3f, 2}, 0);  // a step, z 2 to 4
    // A 30 degree slope rising toward +z from the ground at z = 7, 6 m along its face.
    const float a = 30 * 3.14159265f / 180;
    block(Vec3{0, 0, 7} + Vec3{0, std::sin(a), std::cos(a)} * 3 -
              Vec3{0, std::cos(a), -std::sin(a)} * 0.5f,
          {4, 1, 6}, -30);
    block({1.5f, 1, 5}, {1, 2, 30}, 0);  // a wall along the right
    engine::Object& farmer = world.createObject("Farmer", scene);
    auto& walker = farmer.addComponent<engine::Walker>();
    farmer.addComponent<engine::Rigidbody>().isKinematic = true;
    auto& box = farmer.addComponent<engine::BoxCollider>();
    box.center = {0, 0.9f, 0};
    box.size = {0.7f, 1.8f, 0.7f};
    world.activateScene(scene);
    float way = 1;
    float highest = 0;
    auto frame = [&] {
        const float z = farmer.transform().position().z;
        highest = std::max(highest, farmer.transform().position().y);
        if ((way > 0 && z > 10) || (way < 0 && z < 0))
            way = -way;
        walker.setMoveInput({0.3f, way});
        world.runFrame();
    };
    for (int i = 0; i < 1200; ++i)  // every buffer grown to what the walk needs
        frame();
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        frame();
    bench::reportAllocations(state, before);
    state.counters["highest"] = highest;  // metres: he did go up the slope
}
BENCHMARK(BM_WalkerOverStepsSlopesAndAlongAWall)->Unit(benchmark::kMicrosecond);

}  // namespace
