#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/ui/pointer.hpp"

namespace engine {

class World;

// The on-screen driving joystick, on its widget: where the thumb is, x right and y forward,
// within the unit circle whose rim is the widget's edge. A finger pressed on it moves the thumb;
// lifting it centres the stick.
class VehicleJoystick : public ComponentOf<VehicleJoystick>, public PointerHandler {
public:
    const char* typeName() const override { return "VehicleJoystick"; }
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    Vec2 value() const { return value_; }
    void setValue(Vec2 value);
    void centre() { value_ = {}; }

    // The first enabled joystick in `world`, or null.
    static const VehicleJoystick* current(const World& world);

    static void describe(TypeBuilder<VehicleJoystick>& t);

    void update() override;
    // The thumb's picture, a widget inside the stick's: moved to where the thumb is.
    Ref<Object> knob;

private:
    void follow(Vec2 screen);

    Vec2 value_{};
    int finger_ = -1;
};

}  // namespace engine
