#pragma once
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/render/material.hpp"

namespace engine {

// Makes its material the world's sky while it is enabled: the sky is drawn with its tint, and
// writing its "_Rotation" float turns the clouds. Disabled, or unloaded with its scene, it
// hands the sky back, unless something has named another sky since.
class Skybox final : public ComponentOf<Skybox> {
public:
    static void describe(TypeBuilder<Skybox>& t);
    const char* typeName() const override { return "Skybox"; }

    AssetRef<Material> material;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
