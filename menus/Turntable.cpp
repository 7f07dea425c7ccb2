/*
 * Adds a small turn to the object's local rotation on each update, scaled by the frame's time so
 * that the speed does not depend on the frame rate.
 */
#include "menus/Turntable.hpp"

#include "platform/content/registry.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

void Turntable::update() {
    // At 30 degrees per second, a frame of 0.02 seconds turns 0.6 degrees.
    const float degrees = degreesPerSecond * static_cast<float>(world().time().deltaTime);
    engine::Transform& transform = object().transform();
    transform.setLocalRotation(engine::Quat::axisAngle({0, 1, 0}, degrees) *
                               transform.localRotation());
}

void Turntable::describe(engine::TypeBuilder<Turntable>& t) {
    t.field("degreesPerSecond", &Turntable::degreesPerSecond);
}

static const engine::Registration<Turntable> registration("Turntable");
