#pragma once
#include <string>

#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/render/texture.hpp"

// One tractor of the vehicle screen, as authored.
struct Vehicle {
    std::string Name;                                  // for authors only
    engine::AssetRef<engine::Texture> VehicleTexture;  // the preview model's paint
    // Stats on a scale of 0 to 100, shown as bars.
    float HorsePower = 0;
    float Engine = 0;
    float Speed = 0;
    float Steering = 0;
    int Price = 0;  // coins
    // The parts only this tractor has (a cab, a canopy, bigger wheels), shown on the preview
    // while this entry is. May be left empty: the paint alone then tells the tractors apart.
    engine::Ref<engine::Object> Model;

    static void describe(engine::TypeBuilder<Vehicle>& t);
};
