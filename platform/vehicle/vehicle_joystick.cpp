#include "platform/vehicle/vehicle_joystick.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content/registry.hpp"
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
    auto& sticks = live();
    sticks.erase(std::remove(sticks.begin(), sticks.end(), this), sticks.end());
}

void VehicleJoystick::setValue(Vec2 value) {
    float length = std::sqrt(value.x * value.x + value.y * value.y);
    value_ = length > 1.0f ? value * (1.0f / length) : value;
}

const VehicleJoystick* VehicleJoystick::current(const World& world) {
    for (const VehicleJoystick* stick : live())
        if (&stick->world() == &world)
            return stick;
    return nullptr;
}

void VehicleJoystick::describe(TypeBuilder<VehicleJoystick>&) {}

static const Registration<VehicleJoystick> registration("VehicleJoystick");

}  // namespace engine
