#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {

class Object;

// The walking character: moves on the ground from a stick or the keys, relative to the way the
// camera looks, and turns to face where it goes. Walking or running picks the speed and the
// movement set its animator plays.
class Walker : public ComponentOf<Walker> {
public:
    const char* typeName() const override { return "Walker"; }
    void update() override;
    void onDisable() override;

    // Stick or keys, x right and y forward, each -1..1; held until changed. The HUD's joystick
    // and the desktop's keys write it.
    void setMoveInput(Vec2 input);
    Vec2 moveInput() const { return moveInput_; }

    bool running() const { return running_; }
    void setRunning(bool run);
    void toggleRun() { setRunning(!running_); }
    // The movement set for the current pace: `runSet` or `walkSet`.
    const std::string& movementSet() const { return running_ ? runSet : walkSet; }

    // Metres per second over the ground in the last update.
    float speed() const { return speed_; }

    static void describe(TypeBuilder<Walker>& t);

    Ref<Object> camera;  // movement is relative to it; world axes without one
    float walkSpeed = 2;
    float runSpeed = 5;
    float turnSpeed = 720;  // degrees per second toward the way it moves
    float groundHeight = 0;
    std::string walkSet;
    std::string runSet;

private:
    Vec3 wantedDirection() const;
    void face(Vec3 direction, float dt);

    Vec2 moveInput_{};
    bool running_ = false;
    float speed_ = 0;
};

}  // namespace engine
