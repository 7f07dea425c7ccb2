/*
 * Scrolls a texture by adding up an offset frame by frame and writing it to the material of the
 * renderer found at start.
 */
#include "activities/TextureUVOffset.hpp"

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/render/material.hpp"
#include "platform/world.hpp"

void TextureUVOffset::start() {
    renderer = object().getComponent<engine::Renderer>();
    renderer.setLabel("TextureUVOffset: the renderer on its object");
}

void TextureUVOffset::update() {
    const auto dt = static_cast<float>(world().time().deltaTime);
    // Scaled by frame time, so the speed does not depend on the frame rate: 0.5 units per second
    // over 0.02 s adds 0.01.
    offset = offset + scrollOfset * (speed * dt);
    // The surface's own copy of its material, so others sharing the look stand still.
    renderer->material().setTextureOffset(engine::MaterialProperties::kMainTexture, offset);
}

void TextureUVOffset::describe(engine::TypeBuilder<TextureUVOffset>& t) {
    t.field("scrollOfset", &TextureUVOffset::scrollOfset);
}

static const engine::Registration<TextureUVOffset> registration("TextureUVOffset");
