#pragma once
#include "platform/math.hpp"

namespace engine {

class SolidWorld;

// Keeps a camera out of the solids between it and what it watches: a ball the camera's size is
// cast from the watched point toward where the camera would like to be; the camera comes in at
// once to where the ball first touches a solid, and eases back out once the way is clear.
class ClearView {
public:
    // Where the camera goes this frame, `dt` seconds after the last; the first call after
    // reset() takes the whole way at once.
    Vec3 place(const SolidWorld& solids, Vec3 watched, Vec3 wanted, float dt);
    void reset() { reach_ = -1; }
    float reach() const { return reach_; }

    float radius = 0.5f;        // covers the near clipping plane's corners
    float easeOutSpeed = 6.0f;  // metres per second back out
private:
    float reach_ = -1;  // how far from the watched point the camera may be
};

}  // namespace engine
