#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/physics/character_capsule.hpp"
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
// (fitted inside the box, see CharacterCapsule), moved on the physics steps: it cannot pass
// through buildings, fences or trees and slides along them, climbs steps up to `stepHeight` and
// slopes up to `maxSlope`, keeps to the ground going down them, and falls off anything higher.
// `groundHeight` is the farm's ground, which it never falls below. Without a solid box it
// moves its object on each update, at `groundHeight`.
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

    // The heading its input is relative to: the camera's, or, behind a walking camera that comes
    // round by itself, the camera's as the input last changed (see FreeLookRig::steerHeading).
    float moveHeading() const;

    // Metres per second over the ground in the last update.
    float speed() const { return speed_; }
    // On ground it can stand on (always, without a solid box), as of the last physics step.
    bool grounded() const { return !body_.attached() || body_.grounded(); }

    static void describe(TypeBuilder<Walker>& t);

    Ref<Object> camera;  // movement is relative to it; world axes without one
    float walkSpeed = 2;
    float runSpeed = 5;
    float turnSpeed = 720;  // degrees per second toward the way it moves
    float groundHeight = 0;
    float stepHeight = 0.35f;  // metres: the tallest step climbed
    float maxSlope = 45;       // degrees: the steepest slope climbed
    std::string walkSet;
    std::string runSet;
    std::string paceParameter = "Pace";

private:
    void keepSteering();
    Vec3 wantedDirection() const;
    void face(Vec3 direction, float dt);
    void tellAnimator(int pace) const;
    void tellBody(Vec3 velocity) const;

    Vec2 moveInput_{};
    Vec2 steeredInput_{};  // the input when the walking camera's heading was last taken
    Vec3 velocity_{};
    CharacterCapsule body_;
    bool running_ = false;
    float speed_ = 0;
};

}  // namespace engine
