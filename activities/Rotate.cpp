/*
 * Adds to angles read once at start and writes all three back every update, so a rotation set
 * elsewhere in the meantime is overwritten.
 */
#include "activities/Rotate.hpp"

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace {
constexpr float kDegreesPerSecond = 100;
}  // namespace

void Rotate::start() {
    angle = object().transform().eulerAngles();
}

void Rotate::update() {
    angle.y += kDegreesPerSecond * static_cast<float>(world().time().deltaTime);
    object().transform().setEulerAngles(angle);
}

static const engine::Registration<Rotate> registration("Rotate");
