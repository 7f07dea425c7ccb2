/*
 * Stores a material's textures and floats in short lists searched by property name, and ties them
 * to their content names. Reads leave the lists alone and give a default for a missing property,
 * while writes update the matching slot or append one. Texture, offset and scale of one property
 * share a slot, so they can be set in any order.
 */
#include "platform/render/material.hpp"

#include "platform/content/registry.hpp"

namespace engine {

static const Registration<MaterialProperties::TextureSlot> textureSlotRegistration(
    "MaterialTexture", [](auto& t) {
        using Slot = MaterialProperties::TextureSlot;
        t.field("property", &Slot::property)
            .field("texture", &Slot::texture)
            .field("offset", &Slot::offset)
            .field("scale", &Slot::scale);
    });
static const Registration<MaterialProperties::FloatSlot> floatSlotRegistration(
    "MaterialFloat", [](auto& t) {
        using Slot = MaterialProperties::FloatSlot;
        t.field("property", &Slot::property).field("value", &Slot::value);
    });

void MaterialProperties::describe(TypeBuilder<MaterialProperties>& t) {
    t.field("color", &MaterialProperties::color)
        .field("textures", &MaterialProperties::textures_)
        .field("floats", &MaterialProperties::floats_);
}
static const Registration<MaterialProperties> propertiesRegistration("MaterialProperties");

void Material::describe(TypeBuilder<Material>& t) {
    t.field("properties", &Material::properties_);
}
static const Registration<Material> materialRegistration("Material");

// The pointer leads into the vector, so it is good only until a new slot is appended.
const MaterialProperties::TextureSlot* MaterialProperties::findTexture(
    std::string_view property) const {
    for (const TextureSlot& slot : textures_)
        if (slot.property == property)
            return &slot;
    return nullptr;
}

MaterialProperties::TextureSlot& MaterialProperties::textureSlot(std::string_view property) {
    // Casting const away is sound because this method is not const, so the slot found belongs to
    // an object it may modify.
    if (const TextureSlot* found = findTexture(property))
        return const_cast<TextureSlot&>(*found);
    // A new slot starts with offset 0,0 and scale 1,1, so setting only the texture leaves the
    // other two at the values reads give for a missing slot.
    TextureSlot& slot = textures_.emplace_back();
    slot.property = std::string(property);
    return slot;
}

const Texture* MaterialProperties::texture(std::string_view property) const {
    const TextureSlot* slot = findTexture(property);
    return slot ? slot->texture.get() : nullptr;
}

// Passing null does not remove the slot: its offset and scale stay as they were.
void MaterialProperties::setTexture(std::string_view property, const Texture* texture) {
    textureSlot(property).texture = AssetRef<Texture>(texture);
}

Vec2 MaterialProperties::textureOffset(std::string_view property) const {
    const TextureSlot* slot = findTexture(property);
    return slot ? slot->offset : Vec2{};
}

void MaterialProperties::setTextureOffset(std::string_view property, Vec2 offset) {
    textureSlot(property).offset = offset;
}

Vec2 MaterialProperties::textureScale(std::string_view property) const {
    const TextureSlot* slot = findTexture(property);
    // Falls back to 1,1 and not to zero, which as a scale would collapse the texture coordinates.
    return slot ? slot->scale : Vec2{1, 1};
}

void MaterialProperties::setTextureScale(std::string_view property, Vec2 scale) {
    textureSlot(property).scale = scale;
}

float MaterialProperties::getFloat(std::string_view property) const {
    for (const FloatSlot& slot : floats_)
        if (slot.property == property)
            return slot.value;
    return 0.0f;
}

// Tells a stored 0 from a missing property, which getFloat reports alike.
bool MaterialProperties::hasFloat(std::string_view property) const {
    for (const FloatSlot& slot : floats_)
        if (slot.property == property)
            return true;
    return false;
}

void MaterialProperties::setFloat(std::string_view property, float value) {
    for (FloatSlot& slot : floats_)
        if (slot.property == property) {
            // Overwriting in place keeps names unique among slots added here; a duplicate further
            // down would never be reached, since each search stops at the first match.
            slot.value = value;
            return;
        }
    floats_.push_back({std::string(property), value});
}

}  // namespace engine
