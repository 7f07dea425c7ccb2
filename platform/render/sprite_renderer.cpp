/*
 * Registers the sprite renderer with its image and tint, added after the material field shared by
 * renderers.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    describeRenderer(t);
    t.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
}
static const Registration<SpriteRenderer> registration("SpriteRenderer");

}  // namespace engine
