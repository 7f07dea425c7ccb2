/*
 * Publishes a material as the world's sky on enable and withdraws it on disable.
 */
#include "platform/render/skybox.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/world.hpp"

namespace engine {

void Skybox::describe(TypeBuilder<Skybox>& t) {
    t.field("material", &Skybox::material);
}
static const Registration<Skybox> registration("Skybox");

void Skybox::onEnable() {
    world().renderSettings().skybox = material.get();
}

void Skybox::onDisable() {
    RenderSettings& settings = world().renderSettings();
    // Clears the sky only if it is still this one, so a later sky survives.
    if (settings.skybox == material.get())
        settings.skybox = nullptr;
}

}  // namespace engine
