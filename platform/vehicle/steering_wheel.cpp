#include "platform/vehicle/steering_wheel.hpp"

#include <algorithm>
#include <vector>

#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {
std::vector<SteeringWheel*>& live() {
    static std::vector<SteeringWheel*> wheels;
    return wheels;
}
}  // namespace

void SteeringWheel::onEnable() {
    live().push_back(this);
}

void SteeringWheel::onDisable() {
    held_ = false;
    angle_ = 0;
    auto& wheels = live();
    wheels.erase(std::remove(wheels.begin(), wheels.end(), this), wheels.end());
}

void SteeringWheel::setAngle(float degrees) {
    angle_ = std::clamp(degrees, -maxAngle, maxAngle);
}

void SteeringWheel::update() {
    if (held_)
        return;
    float step = returnSpeed * static_cast<float>(world().time().deltaTime);
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
}

const SteeringWheel* SteeringWheel::current(const World& world) {
    for (const SteeringWheel* wheel : live())
        if (&wheel->world() == &world)
            return wheel;
    return nullptr;
}

void SteeringWheel::describe(TypeBuilder<SteeringWheel>& t) {
    t.field("maxAngle", &SteeringWheel::maxAngle).field("returnSpeed", &SteeringWheel::returnSpeed);
}

static const Registration<SteeringWheel> registration("SteeringWheel");

}  // namespace engine
