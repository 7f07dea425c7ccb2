#pragma once
#include <memory>

#include "platform/math.hpp"

namespace engine {

class Object;

// How a walking body meets the ground it walks on.
struct Gait {
    float stepHeight = 0.35f;  // the tallest ledge climbed without a jump, in metres
    float maxSlope = 45;       // degrees from level; anything steeper is a wall
    float floor = 0;           // the farm's ground: nothing falls below it
};

// The walker's body in the solid world: an upright capsule fitted inside the solid box on its
// object (as wide as the box's narrower side, as tall as the box), that moves itself by sweeps
// through the world's solids rather than being pushed about by the solver. Each step it lifts
// by the step height, goes along the wanted move sliding round what it meets, and comes down
// again onto the ground, so it climbs steps and walkable slopes and walks down them without
// leaving the ground. A slope steeper than the limit stops it like a wall; off a ledge higher
// than a step it falls and lands. Vehicles meet it as a solid they cannot push.
//
// The object's transform is where the capsule stands (its feet at the object's origin): an
// object put elsewhere between steps (placed at a marker) is taken from there, and pushed out
// of anything it was put inside, upwards onto a low solid it stands in.
//
// The same moves from the same place give the same positions, run after run; a step allocates
// nothing. A copy starts detached.
class CharacterCapsule {
public:
    CharacterCapsule();
    ~CharacterCapsule();
    CharacterCapsule(const CharacterCapsule&);
    CharacterCapsule& operator=(const CharacterCapsule&);

    // Joins the object's solid world once; false when the object has no solid box.
    bool attach(Object& object);
    void detach();
    bool attached() const;

    // One physics step of walking at `velocity` (its height ignored) for `dt` seconds, with
    // gravity; moves the object.
    void walk(Vec3 velocity, float dt, const Gait& gait);
    // Standing on ground no steeper than the gait's limit, as of the last step.
    bool grounded() const;

private:
    struct Body;
    std::unique_ptr<Body> body_;
};

}  // namespace engine
