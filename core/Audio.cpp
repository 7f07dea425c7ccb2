/*
 * Gives each sound effect a name in the content registry during static initialisation, before main
 * runs.
 */
#include "core/Audio.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<Audio> registration("Audio", [](auto& t) {
    t.values({
        {"Button", Audio::Button},
        {"Coin", Audio::Coin},
        {"Batch", Audio::Batch},
        {"Milk", Audio::Milk},
        {"Axe", Audio::Axe},
    });
});
