#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ui/pointer.hpp"

namespace engine {

class World;

// The on-screen steering wheel, on its widget: a finger pressed on it turns it by going round
// its centre, and it springs back to centre once let go. Code can turn it too (grab, setAngle,
// letGo).
class SteeringWheel : public ComponentOf<SteeringWheel>, public PointerHandler {
public:
    const char* typeName() const override { return "SteeringWheel"; }
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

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
    // Degrees counter-clockwise on the screen from the widget's centre to `screen`; false when
    // the point is too near the centre to say.
    bool pointerAngle(Vec2 screen, float& degrees) const;

    float angle_ = 0;
    float grabbedAt_ = 0;  // pointer angle at the last press or move
    int finger_ = -1;
    bool held_ = false;
};

}  // namespace engine
