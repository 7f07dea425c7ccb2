#pragma once
#include <string>

#include "platform/anim/animator_controller.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One farmer of the character screen, as authored.
struct Character {
    std::string Name;  // for authors only
    // Stats on a scale of 0 to 100, shown as bars.
    float Speed = 0;
    float Strength = 0;
    float Agility = 0;
    float Health = 0;
    int Price = 0;                            // coins
    engine::Ref<engine::Object> Model;        // the preview, shown while this entry is
    engine::AssetRef<engine::Avatar> avatar;  // lets the shared animations drive the preview

    static void describe(engine::TypeBuilder<Character>& t);
};
