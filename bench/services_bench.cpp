/*
 * Measures three per-frame services at a fixed load: a physics step over trigger patches, a frame
 * with running tweens, and a pointer tap on a panelled menu. Each benchmark builds its own world,
 * activates the scene and runs the work unmeasured first. Only then does it read the allocation
 * count, so the report covers the steady state and not the growth of buffers.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace {

// Hears every trigger event, as a zone's handler would.
class Listener : public engine::ComponentOf<Listener> {
public:
    void onTriggerEnter(engine::Collider&) override { ++events; }
    void onTriggerStay(engine::Collider&) override { ++events; }
    void onTriggerExit(engine::Collider&) override { ++events; }
    long events = 0;
};

// The patches stand 5 apart on a 20 by 20 grid, so their positions run from 0 to 95 on both x and
// z. The scene is activated only after every object has its components.
struct Field {
    engine::World world;
    engine::Scene& scene = world.createScene("Field");
    engine::Object* tool = nullptr;

    Field() {
        // 400 trigger patches of 5 x 5, each with a handler, and one kinematic tool.
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 20; ++z) {
                engine::Object& patch = world.createObject("Patch", scene);
                patch.transform().setPosition(
                    {static_cast<float>(x) * 5, 0, static_cast<float>(z) * 5});
                auto& box = patch.addComponent<engine::BoxCollider>();
                box.isTrigger = true;
                // At a spacing of 5 this leaves a gap of 0.2 between neighbours, so the patches
                // never touch each other.
                box.size = {4.8f, 1, 4.8f};
                patch.addComponent<Listener>();
            }
        tool = &world.createObject("Tool", scene);
        // Being 3 wide, the tool can bridge the gap and overlap two patches of a row at once.
        tool->addComponent<engine::BoxCollider>().size = {3, 1, 1};
        tool->addComponent<engine::Rigidbody>().isKinematic = true;
        tool->addComponent<Listener>();
        world.activateScene(scene);
    }
};

void BM_PhysicsStep400PatchesOneMovingBody(benchmark::State& state) {
    Field field;
    engine::Physics& physics = field.world.physics();
    // Back and forth across a row, so contacts begin, stay and end.
    auto placeTool = [&](long i) {
        // x climbs from 0 to 99.5 in half-unit steps, then starts again at 0. At 99.5 the tool
        // reaches down to 98, past the last patch's edge at 97.4, so it leaves the row before each
        // new pass.
        float x = static_cast<float>(i % 200) * 0.5f;
        // z = 51 keeps the tool, 50.5 to 51.5, inside the one row centred on 50, which spans 47.6
        // to 52.4.
        field.tool->transform().setPosition({x, 0, 51});
    };
    for (long i = 0; i < 400; ++i) {  // warm up: every buffer at its working size
        placeTool(i);
        physics.step();
    }
    std::uint64_t before = bench::allocationCount();
    // The warm-up made two full passes of 200 steps, so restarting at 0 carries the motion on
    // without a break.
    long i = 0;
    for (auto _ : state) {
        placeTool(i++);
        physics.step();
    }
    bench::reportAllocations(state, before);
    // The number of contacts after the last step, a snapshot and not an average.
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_PhysicsStep400PatchesOneMovingBody);

void BM_FrameWith100RunningTweens(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.createScene("Hud");
    std::vector<engine::Image*> bars;
    for (int i = 0; i < 100; ++i)
        bars.push_back(&world.createObject("Bar", scene).addComponent<engine::Image>());
    world.activateScene(scene);
    // A duration of 1e9 keeps every tween running throughout. Odd bars use the real clock and even
    // ones the scaled clock, 50 of each.
    for (int i = 0; i < 100; ++i)
        engine::tweenFillAmount(*bars[i], 1.0f, 1e9,
                                i % 2 ? engine::TweenClock::Real : engine::TweenClock::Scaled);
    world.runFrame();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        world.runFrame();
    bench::reportAllocations(state, before);
    // Shows that the tweens were still running when the timing ended.
    state.counters["tweens"] = static_cast<double>(world.tweens().runningCount());
}
BENCHMARK(BM_FrameWith100RunningTweens);

void BM_PointerTapOver200Widgets(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.createScene("Menu");
    engine::Object& root = world.createObject("Canvas", scene);
    root.addComponent<engine::Canvas>();
    // 10 panels of 20 buttons; the tap lands on the last button of the first panel, so the
    // raycast walks past every later one first.
    for (int p = 0; p < 10; ++p) {
        engine::Object& panel = world.createObject("Panel", root);
        auto& panelLayout = panel.addComponent<engine::RectLayout>();
        // With anchors and pivot all at the same corner, anchoredPosition is the offset between
        // the parent's corner and the panel's own. Panel p therefore covers x from 120p to 120p +
        // 120.
        panelLayout.anchorMin = panelLayout.anchorMax = panelLayout.pivot = {0, 0};
        panelLayout.anchoredPosition = {static_cast<float>(p) * 120, 0};
        panelLayout.sizeDelta = {120, 700};
        for (int b = 0; b < 19; ++b) {
            engine::Object& button = world.createObject("Button", panel);
            auto& layout = button.addComponent<engine::RectLayout>();
            layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
            layout.anchoredPosition = {10, static_cast<float>(b) * 35};
            layout.sizeDelta = {100, 30};
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>();
        }
    }
    world.activateScene(scene);
    engine::PointerRouter& pointer = world.ui().pointer();
    // Button 18 covers x 10 to 110 and y 630 to 660 within panel 0, so (50, 645) falls inside it
    // and outside the other panels.
    const engine::Vec2 at{50, 18 * 35 + 15};
    // Unmeasured taps, each the same press, release and deliver sequence as in the timed loop.
    for (int i = 0; i < 10; ++i) {
        pointer.press(0, at);
        pointer.release(0, at);
        pointer.deliver();
    }
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        pointer.press(0, at);
        pointer.release(0, at);
        pointer.deliver();
    }
    bench::reportAllocations(state, before);
    state.counters["widgets"] = 210;
}
BENCHMARK(BM_PointerTapOver200Widgets);

}  // namespace
