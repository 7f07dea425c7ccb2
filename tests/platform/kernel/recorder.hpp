#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/object.hpp"
#include "support/virtual_world.hpp"

namespace testing_support {

// Writes "<object>.<hook>" into a shared journal for every lifecycle call it receives.
class Recorder : public engine::ComponentOf<Recorder> {
public:
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>* journal_;

private:
    void note(const char* hook) {
        if (journal_)
            journal_->push_back(object().name() + "." + hook);
    }
};

// A world on a virtual clock with a quarter-second frame, so scaled times are exact.
// The journal is declared first so it outlives the world, whose teardown still writes to it.
struct WorldFixture {
    std::vector<std::string> journal;
    VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Test");

    void frames(int n) { world.frames(n); }
};

}  // namespace testing_support
