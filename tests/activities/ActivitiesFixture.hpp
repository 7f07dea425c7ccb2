#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/registry.hpp"
#include "platform/prefs.hpp"
#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace activities_test {

// Notes the frame in which each of its marks was made.
class Probe : public engine::ComponentOf<Probe> {
public:
    struct Mark {
        std::uint64_t frame;
        int value;
        friend bool operator==(const Mark&, const Mark&) = default;
    };

    explicit Probe(std::vector<Mark>* journal = nullptr) : journal_(journal) {}
    const char* typeName() const override { return "ActivitiesProbe"; }

    void Note(int value) { journal_->push_back({world().time().frameCount, value}); }

    static void describe(engine::TypeBuilder<Probe>& t) { t.op<&Probe::Note>("Note"); }

private:
    std::vector<Mark>* journal_;
};

// An authored call of `operation` on `target`, bound the way the scene loader binds it.
inline engine::Action bindAction(engine::Component& target, const char* operation,
                                 engine::ActionArgument argument = {}) {
    const engine::Registry& registry = engine::Registry::get();
    const engine::TypeInfo* type = registry.typeOf(target);
    const engine::Operation* op = type ? registry.findOperation(*type, operation) : nullptr;
    EXPECT_NE(op, nullptr) << operation << " is not registered";
    return engine::Action(target.handle(), op ? op->fn : nullptr, std::move(argument), operation);
}

inline GameplayEvent event(float time, std::vector<engine::Action> actions = {}) {
    GameplayEvent e;
    e.Time = time;
    e.DoWork = engine::ActionList(std::move(actions));
    return e;
}

// A gameplay scene on a virtual clock (quarter-second frames unless told otherwise) with its
// game manager, the ad facade its start-up needs, a fresh preference store and a log capture.
// Tests add their objects, then load(), which activates the scene and runs its first frame.
struct SceneFixture {
    explicit SceneFixture(double frameSeconds = 0.25)
        : world(std::make_unique<engine::VirtualClock>(frameSeconds)),
          previousStore(engine::Prefs::setStore(&store)) {
        managerObject.addComponent<AdmobManager>();
        manager.env = env;
    }
    ~SceneFixture() { engine::Prefs::setStore(previousStore); }

    void load() {
        world.activateScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.runFrame();
    }
    std::uint64_t frame() const { return world.time().frameCount; }

    engine::Object& object(std::string name, bool active = true) {
        engine::Object& o = world.createObject(std::move(name), scene);
        o.setActive(active);
        return o;
    }

    engine::Action mark(int value) {
        if (!probe_)
            probe_ = &object("Probe").addComponent<Probe>(&marks);
        engine::ActionArgument argument;
        argument.integer = value;
        return bindAction(*probe_, "Note", argument);
    }
    // An event list of one event that marks `value` on the frame it acts.
    GameplayEvents marking(int value) { return {event(0, {mark(value)})}; }

    std::vector<Probe::Mark> marks;  // before the world: its teardown may still write here
    testing_support::LogCapture log;
    engine::World world;
    engine::Scene& scene = world.createScene("Gameplay");
    engine::MemoryPrefStore store;
    engine::PrefStore* previousStore;
    engine::Object& env = world.createObject("Environment", scene);
    engine::Object& managerObject = world.createObject("GameManager", scene);
    GameManager& manager = managerObject.addComponent<GameManager>();

private:
    Probe* probe_ = nullptr;
};

}  // namespace activities_test
