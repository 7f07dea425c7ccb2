#pragma once
#include <vector>

#include "platform/math.hpp"
#include "platform/ref.hpp"

class FootstepsManager;

namespace engine {
class World;
}

namespace farm::autopilot {

// Walking the way a player walks a farmyard: along the blinking footprint trail shown, a few
// prints ahead at a time, so the walk goes round what the trail goes round (a pen's fence, a
// parked tractor) instead of straight at the goal behind it. Looking allocates nothing once the
// lists have grown.
class Footprints {
public:
    void forget() {
        surveyed_ = false;
        trails_.clear();
        prints_.clear();
    }
    // The prints of the trail now shown, in the order they lead.
    void look(engine::World& world);
    bool shown() const { return !prints_.empty(); }
    // Where to walk from `at` to follow the trail; false once at its end (or with none shown).
    bool nextStep(engine::Vec3 at, engine::Vec3& to) const;

private:
    void survey(engine::World& world);

    std::vector<engine::Ref<FootstepsManager>> trails_;
    std::vector<engine::Vec3> prints_;
    bool surveyed_ = false;
    double surveyedAt_ = 0;
};

}  // namespace farm::autopilot
