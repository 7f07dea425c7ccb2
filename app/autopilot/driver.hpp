#pragma once
#include "platform/math.hpp"

namespace engine {
class WheeledVehicle;
}

namespace farm::autopilot {

// What the player's feet and hands ask of the vehicle: pedals 0..1, steering -1 (left) to 1.
struct DriveIntent {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
};

// Steers a vehicle to a point the way a careful driver does: slow in the turns, straight on
// where the way is clear, and backing up when the point lies inside the smallest circle the
// vehicle can turn. Pinned against something solid (gas on, wheels not rolling), it backs off
// for a moment, swinging the nose toward the point, and tries again.
class Driver {
public:
    void reset() {
        reversingUntil_ = -1;
        backingOffUntil_ = -1;
        pinnedSince_ = -1;
    }
    // Toward `target`; `stopWithin` > 0 stops within that many metres of it, 0 drives on over
    // it. `now` is play time in seconds.
    DriveIntent toward(const engine::WheeledVehicle& vehicle, engine::Vec3 target, float stopWithin,
                       double now);

private:
    // Whether the pedals have pressed on for a while without the vehicle rolling.
    bool pinned(const DriveIntent& intent, float speed, double now);

    double reversingUntil_ = -1;
    double backingOffUntil_ = -1;
    double pinnedSince_ = -1;
};

}  // namespace farm::autopilot
