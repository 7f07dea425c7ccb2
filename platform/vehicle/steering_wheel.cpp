/*
 * Turns a finger's path round a widget's centre into a wheel angle, and lets that angle run back
 * to zero when nobody holds the wheel. A press records the finger and its screen angle, each move
 * adds the change since the last recorded angle, and the matching release starts the return in
 * update. Enabled wheels sit in one list shared by all worlds, in the order they were enabled,
 * which is how current finds the first for a world.
 */
#include "platform/vehicle/steering_wheel.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui.hpp"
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
    // A wheel hidden in mid-turn may miss the finger lifting, and a finger_ left set would make
    // onPointerDown refuse later presses.
    held_ = false;
    finger_ = -1;
    angle_ = 0;
    auto& wheels = live();
    wheels.erase(std::remove(wheels.begin(), wheels.end(), this), wheels.end());
}

void SteeringWheel::setAngle(float degrees) {
    // maxAngle must not be negative: std::clamp needs its low bound at or below its high one.
    angle_ = std::clamp(degrees, -maxAngle, maxAngle);
}

void SteeringWheel::update() {
    if (!held_) {
        float step = returnSpeed * static_cast<float>(world().time().deltaTime);
        // Stopping at 0 keeps a step from overshooting the centre. At 540 degrees per second a
        // 0.02 s frame takes off 10.8, so an angle of 5 lands on 0, not -5.8.
        angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
    }
    // The picture turns with the wheel, so the player sees the turn held.
    if (Image* picture = object().getComponent<Image>())
        picture->rotation = angle_;
}

bool SteeringWheel::pointerAngle(Vec2 screen, float& degrees) const {
    Rect rect = world().ui().placeOf(object()).rect;
    Vec2 offset = screen - (rect.min + rect.max) * 0.5f;
    float reach = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // The dead zone is a tenth of half the shorter side: 10 units on a 200 by 200 widget. That
    // near the centre a tiny movement would swing the angle wildly.
    if (reach < 0.1f * 0.5f * std::min(rect.width(), rect.height()))
        return false;
    constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
    degrees = std::atan2(offset.y, offset.x) * kRadToDeg;
    return true;
}

void SteeringWheel::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0)
        return;  // one hand on the wheel
    finger_ = e.finger;
    grab();
    if (!pointerAngle(e.position, grabbedAt_))
        grabbedAt_ = 90;  // pressed on the hub: as if at the top
}

void SteeringWheel::onPointerMove(const PointerEvent& e) {
    float degrees = 0;
    if (e.finger != finger_ || !pointerAngle(e.position, degrees))
        return;
    // Screen angles grow counter-clockwise; the wheel turns right when dragged clockwise.
    setAngle(angle_ - deltaAngle(grabbedAt_, degrees));
    // Renewed on each measured move, so turns add up past a full circle and dragging back from the
    // lock answers at once. A move over the hub returns earlier and leaves the old angle to
    // measure from.
    grabbedAt_ = degrees;
}

void SteeringWheel::onPointerUp(const PointerEvent& e) {
    if (e.finger != finger_)
        return;
    finger_ = -1;
    letGo();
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
