#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/physics/solid_mover.hpp"
#include "platform/ref.hpp"

namespace engine {

class Object;

// The walking character: moves on the ground from a stick or the keys, relative to the way the
// camera looks, and turns to face where it goes. It runs while its run flag is set or while its
// animator plays the movement set named `runSet` (the HUD's run button swaps the set). An
// animator whose set has the integer parameter named `paceParameter` is told the pace: 0
// standing, 1 walking, 2 running.
//
// With a solid box collider of its own the walker is an upright capsule in the solid world
// (fitted inside the box): it cannot pass through buildings, fences or trees and slides along
// them; it then moves on the physics steps. Without one it moves its object on each update.
class Walker : public ComponentOf<Walker> {
public:
    const char* typeName() const override { return "Walker"; }
    void update() override;
    void fixedUpdate() override;
    void onDisable() override;

    // Stick or keys, x right and y forward, each -1..1; held until changed. The HUD's joystick
    // and the desktop's keys write it.
    void setMoveInput(Vec2 input);
    Vec2 moveInput() const { return moveInput_; }

    bool running() const;
    void setRunning(bool run) { running_ = run; }
    bool runFlag() const { return running_; }  // the flag alone, without the animator's set
    void toggleRun() { running_ = !running_; }
    // The movement set for the current pace: `runSet` or `walkSet`.
    const std::string& movementSet() const { return running() ? runSet : walkSet; }

    // Metres per second over the ground in the last update.
    float speed() const { return speed_; }

    static void describe(TypeBuilder<Walker>& t);

    Ref<Object> camera;  // movement is relative to it; world axes without one
    float walkSpeed = 2;
    float runSpeed = 5;
    float turnSpeed = 720;  // degrees per second toward the way it moves
    float groundHeight = 0;
    float mass = 80;  // kg, against other bodies in the solid world
    std::string walkSet;
    std::string runSet;
    std::string paceParameter = "Pace";

private:
    Vec3 wantedDirection() const;
    void face(Vec3 direction, float dt);
    void tellAnimator(int pace) const;
    void tellBody(Vec3 velocity) const;

    Vec2 moveInput_{};
    Vec3 velocity_{};
    SolidMover body_;
    bool running_ = false;
    float speed_ = 0;
};

}  // namespace engine
