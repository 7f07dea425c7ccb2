#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "support/action_arguments.hpp"
#include "support/bind_action.hpp"
#include "support/fresh_prefs.hpp"
#include "support/gameplay_event.hpp"
#include "support/log_capture.hpp"
#include "support/probe.hpp"
#include "support/virtual_world.hpp"

namespace testing_support {

// A gameplay scene on a virtual clock (quarter-second frames unless told otherwise) with its
// game manager, the ad facade its start-up needs, a fresh preference store and a log capture.
// Tests add their objects, then load(), which activates the scene and runs its first frame
// (the start-ups).
struct GameplayScene {
    explicit GameplayScene(double frameSeconds = 0.25) : world(frameSeconds) {
        managerObject.addComponent<AdmobManager>();
        manager.env = env;
    }

    void load() {
        world.activateScene(scene);
        frames(1);
    }
    void frames(int n) { world.frames(n); }
    std::uint64_t frame() const { return world.time().frameCount; }

    engine::Object& object(std::string name, bool active = true) {
        engine::Object& o = world.createObject(std::move(name), scene);
        o.setActive(active);
        return o;
    }

    Probe& probe() {
        if (!probe_)
            probe_ = &object("Probe").addComponent<Probe>(&marks);
        return *probe_;
    }
    // A call that marks `value` in the frame it acts.
    engine::Action mark(int value) { return bindAction(probe(), "Note", intArgument(value)); }
    // An event list of one event that marks `value` on the frame it acts.
    GameplayEvents marking(int value) { return {event(0, {mark(value)})}; }
    // The values marked so far, in order.
    std::vector<int> marked() const {
        std::vector<int> values;
        for (const Probe::Mark& m : marks)
            values.push_back(m.value);
        return values;
    }
    // Runs an operation the way bound content does: an authoring error becomes an error line.
    static void invoke(engine::Component& target, const char* operation,
                       engine::ActionArgument argument = {}) {
        bindAction(target, operation, std::move(argument)).invoke();
    }

    std::vector<Probe::Mark> marks;  // before the world: its teardown may still write here
    LogCapture log;
    FreshPrefs prefs;
    VirtualWorld world;
    engine::Scene& scene = world.createScene("Gameplay");
    engine::Object& env = world.createObject("Environment", scene);
    engine::Object& managerObject = world.createObject("GameManager", scene);
    GameManager& manager = managerObject.addComponent<GameManager>();

private:
    Probe* probe_ = nullptr;
};

}  // namespace testing_support
