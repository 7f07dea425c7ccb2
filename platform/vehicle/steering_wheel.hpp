#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

class World;

// The on-screen steering wheel's state. The wheel widget turns it while dragged; let go, it
// springs back to centre.
class SteeringWheel : public ComponentOf<SteeringWheel> {
public:
    const char* typeName() const override { return "SteeringWheel"; }
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Degrees clockwise from centre, held within the lock.
    float angle() const { return angle_; }
    void setAngle(float degrees);
    bool held() const { return held_; }
    void grab() { held_ = true; }
    void letGo() { held_ = false; }
    // The turn as a share of the lock, -1 to 1.
    float steer() const { return maxAngle > 0 ? angle_ / maxAngle : 0.0f; }

    // The first enabled wheel in `world`, or null.
    static const SteeringWheel* current(const World& world);

    float maxAngle = 270;     // degrees either way
    float returnSpeed = 540;  // degrees per second back to centre when let go

    static void describe(TypeBuilder<SteeringWheel>& t);

private:
    float angle_ = 0;
    bool held_ = false;
};

}  // namespace engine
