#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace engine {

// Draws a flat image in the scene, tinted with a colour of its own.
class SpriteRenderer final : public ComponentOf<SpriteRenderer, Renderer> {
public:
    static void describe(TypeBuilder<SpriteRenderer>& t);
    const char* typeName() const override { return "SpriteRenderer"; }

    AssetRef<Texture> sprite;
    Color color;
};

}  // namespace engine
