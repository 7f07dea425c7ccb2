#pragma once
#include <memory>

#include "platform/time.hpp"
#include "platform/world.hpp"

namespace testing_support {

// A world on a virtual clock: every frame lasts exactly `frameSeconds`, so scaled times and
// waits come out exact, and the test steps it a frame at a time.
class VirtualWorld : public engine::World {
public:
    explicit VirtualWorld(double frameSeconds = 1.0 / 60.0)
        : World(std::make_unique<engine::VirtualClock>(frameSeconds)),
          frameSeconds_(frameSeconds) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            runFrame();
    }
    // The frames that `seconds` of play take, to the nearest whole frame.
    void runSeconds(double seconds) { frames(static_cast<int>(seconds / frameSeconds_ + 0.5)); }

private:
    double frameSeconds_;
};

}  // namespace testing_support
