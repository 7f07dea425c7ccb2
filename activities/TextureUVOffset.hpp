#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/render/renderer.hpp"

// A surface whose main texture scrolls on game time: water, a stream, clouds. The offset
// grows for as long as the surface lives and is never wrapped.
class TextureUVOffset : public engine::ComponentOf<TextureUVOffset> {
public:
    const char* typeName() const override { return "TextureUVOffset"; }
    void start() override;
    void update() override;

    engine::Vec2 scrollOfset;  // texture units per second

    engine::Vec2 textureOffset() const { return offset; }

    static void describe(engine::TypeBuilder<TextureUVOffset>& t);

private:
    engine::Vec2 offset;
    float speed = 1;
    engine::Ref<engine::Renderer> renderer;  // the one on this object, taken at start-up
};
