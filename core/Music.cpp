/*
 * Registers both music tracks by name during static initialisation.
 */
#include "core/Music.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<Music> registration("Music", [](auto& t) {
    t.values({{"MainMenu", Music::MainMenu}, {"Gameplay", Music::Gameplay}});
});
