/*
 * Ties a light's fields and the kinds of light to their content names through static registration
 * objects, set up during the program's static initialisation.
 */
#include "platform/render/light.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}
static const Registration<Light> registration("Light");
static const Registration<LightKind> kindRegistration("LightKind", [](auto& t) {
    t.values({{"Directional", LightKind::Directional}, {"Point", LightKind::Point}});
});

}  // namespace engine
