#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/character/walker.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"
#include "platform/world.hpp"

namespace {

engine::Object* root(engine::Scene& scene, const std::string& name) {
    for (engine::Object* o : scene.roots())
        if (o->name() == name)
            return o;
    return nullptr;
}

// One physics step of the gameplay scene with everything in it that takes part: the farm's
// static solids, every level's patches at once, the tractor driving round and the farmer
// walking (two solid bodies), the tool's trigger zone among the patches.
void BM_PhysicsStepGameplay(benchmark::State& state) {
    engine::World world;
    engine::Assets assets(FARM_CONTENT_DIR);
    const std::filesystem::path file =
        std::filesystem::path(FARM_CONTENT_DIR) / "scenes" / "Gameplay.scene.json";
    engine::SceneLoad load(world, &assets, {"Gameplay", -1, file, file.string(), {}, false});
    load.finish();
    if (!load.succeeded()) {
        state.SkipWithError(load.errors().front().format().c_str());
        return;
    }
    load.release();
    engine::Scene& scene = *load.scene();
    world.activateScene(scene);
    engine::Object* tractor = root(scene, "Tractor");
    engine::Object* farmer = root(scene, "Farmer");
    engine::Object* levels = root(scene, "Levels");
    engine::Object* environment = root(scene, "Environment");
    if (!tractor || !farmer || !levels || !environment) {
        state.SkipWithError("the gameplay scene has no Tractor, Farmer, Levels or Environment");
        return;
    }
    environment->setActive(true);
    for (engine::Object* level : levels->children())
        level->setActive(true);
    tractor->setActive(true);
    farmer->setActive(true);
    // The tool's zone meets the patches as in play; no level has started the work it reports.
    if (engine::Object* tool = tractor->findChild("Tool"))
        for (const auto& component : tool->components())
            if (std::strcmp(component->typeName(), "BatchTriggerHandler") == 0)
                component->setEnabled(false);
    auto* vehicle = tractor->getComponent<engine::WheeledVehicle>();
    auto* walker = farmer->getComponent<engine::Walker>();
    tractor->transform().setPosition({0, 0, 20});
    farmer->transform().setPosition({-5, 0, -5});
    walker->setMoveInput({0.3f, 1});
    world.runFrame();  // the walker joins the solid world on its first update
    engine::Physics& physics = world.physics();
    const float dt = static_cast<float>(world.time().fixedDeltaTime);
    const engine::VehicleInput circling{1, 0, 0.6f};
    for (int i = 0; i < 500; ++i) {  // buffers grown to the largest the round needs
        vehicle->drive(circling, dt);
        walker->fixedUpdate();
        physics.step();
    }
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        vehicle->drive(circling, dt);
        walker->fixedUpdate();
        physics.step();
    }
    bench::reportAllocations(state, before);
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["solids"] = static_cast<double>(physics.solids().staticCount());
    state.counters["bodies"] = static_cast<double>(physics.solids().moverCount());
}
BENCHMARK(BM_PhysicsStepGameplay)->Unit(benchmark::kMicrosecond);

}  // namespace
