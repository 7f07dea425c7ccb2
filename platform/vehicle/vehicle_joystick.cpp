/*
 * Holds a thumb position that one finger at a time controls, and draws the knob there. The first
 * finger down owns the stick until it lifts; its presses and moves pass through follow, and its
 * release centres the value. Enabled sticks are listed across all worlds in the order they were
 * enabled, and current picks the first for a world.
 */
#include "platform/vehicle/vehicle_joystick.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/ui/thumb_stick.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {
std::vector<VehicleJoystick*>& live() {
    static std::vector<VehicleJoystick*> sticks;
    return sticks;
}
}  // namespace

void VehicleJoystick::onEnable() {
    live().push_back(this);
}

void VehicleJoystick::onDisable() {
    value_ = {};
    // Frees the stick for a new finger even if the old one's release never arrives here.
    finger_ = -1;
    auto& sticks = live();
    sticks.erase(std::remove(sticks.begin(), sticks.end(), this), sticks.end());
}

void VehicleJoystick::setValue(Vec2 value) {
    float length = std::sqrt(value.x * value.x + value.y * value.y);
    // Only the length is cut, so the direction survives: (3, 4) has length 5 and becomes (0.6,
    // 0.8). Shorter values, zero included, pass unchanged, which also avoids dividing by zero.
    value_ = length > 1.0f ? value * (1.0f / length) : value;
}

void VehicleJoystick::follow(Vec2 screen) {
    // With no thumb position to be had, the last value stands.
    if (const std::optional<Vec2> thumb = thumbOnStick(object(), screen))
        value_ = *thumb;
}

void VehicleJoystick::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0)
        return;
    finger_ = e.finger;
    follow(e.position);
}

void VehicleJoystick::onPointerMove(const PointerEvent& e) {
    if (e.finger == finger_)
        follow(e.position);
}

void VehicleJoystick::onPointerUp(const PointerEvent& e) {
    if (e.finger != finger_)
        return;
    finger_ = -1;
    centre();
}

const VehicleJoystick* VehicleJoystick::current(const World& world) {
    for (const VehicleJoystick* stick : live())
        if (&stick->world() == &world)
            return stick;
    return nullptr;
}

void VehicleJoystick::update() {
    // Done on each update, not in the pointer handlers, so the knob also follows setValue and
    // centre.
    placeKnob(object(), knob.get(), value_);
}

void VehicleJoystick::describe(TypeBuilder<VehicleJoystick>& t) {
    t.field("knob", &VehicleJoystick::knob);
}

static const Registration<VehicleJoystick> registration("VehicleJoystick");

}  // namespace engine
