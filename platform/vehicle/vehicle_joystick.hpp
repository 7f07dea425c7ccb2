#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

class World;

// The on-screen driving joystick's state: where the thumb is, x right and y forward, within
// the unit circle. The joystick widget sets it while dragged and centres it on release.
class VehicleJoystick : public ComponentOf<VehicleJoystick> {
public:
    const char* typeName() const override { return "VehicleJoystick"; }
    void onEnable() override;
    void onDisable() override;

    Vec2 value() const { return value_; }
    void setValue(Vec2 value);
    void centre() { value_ = {}; }

    // The first enabled joystick in `world`, or null.
    static const VehicleJoystick* current(const World& world);

    static void describe(TypeBuilder<VehicleJoystick>& t);

private:
    Vec2 value_{};
};

}  // namespace engine
