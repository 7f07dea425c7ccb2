#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/render/texture.hpp"

namespace engine {

// The values a material draws with. Textures and float properties are named the way shaders
// name them ("_MainTex", "_Rotation"); "_MainTex" is the main texture.
class MaterialProperties {
public:
    static void describe(TypeBuilder<MaterialProperties>& t);
    static constexpr std::string_view kMainTexture = "_MainTex";

    Color color;

    const Texture* mainTexture() const { return texture(kMainTexture); }
    void setMainTexture(const Texture* texture) { setTexture(kMainTexture, texture); }
    Vec2 mainTextureOffset() const { return textureOffset(kMainTexture); }
    void setMainTextureOffset(Vec2 offset) { setTextureOffset(kMainTexture, offset); }

    const Texture* texture(std::string_view property) const;
    void setTexture(std::string_view property, const Texture* texture);
    Vec2 textureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, Vec2 offset);
    Vec2 textureScale(std::string_view property) const;
    void setTextureScale(std::string_view property, Vec2 scale);

    // A float the material does not have reads as 0.
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    bool hasFloat(std::string_view property) const;

    struct TextureSlot {
        std::string property;
        AssetRef<Texture> texture;
        Vec2 offset{};
        Vec2 scale{1, 1};
    };
    struct FloatSlot {
        std::string property;
        float value = 0;
    };
    const std::vector<TextureSlot>& textureSlots() const { return textures_; }
    const std::vector<FloatSlot>& floatSlots() const { return floats_; }

private:
    const TextureSlot* findTexture(std::string_view property) const;
    TextureSlot& textureSlot(std::string_view property);

    // A handful of entries each: a search is cheaper than a map, and setting a property that
    // exists never allocates, so a per-frame write (the sky's turn) costs nothing.
    std::vector<TextureSlot> textures_;
    std::vector<FloatSlot> floats_;
};

// A surface material under content/, shared by every renderer that names it. The game may
// change a shared material while it runs (the tractors' texture, the sky's turn), and every
// renderer that shares it shows the change; a renderer that needs a look of its own takes its
// own copy (MeshRenderer::material()). Hence the properties are writable through a const
// material: assets are handed out const, but this one's state is meant to be shared and live.
class Material final : public Asset {
public:
    static void describe(TypeBuilder<Material>& t);
    Material() = default;
    explicit Material(MaterialProperties properties) : properties_(std::move(properties)) {}

    MaterialProperties& properties() const { return properties_; }

private:
    mutable MaterialProperties properties_;
};

}  // namespace engine
