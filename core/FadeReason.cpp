/*
 * Pairs each fade reason with its name in the content registry during static initialisation; a new
 * reason needs its own row here.
 */
#include "core/FadeReason.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<FadeReason> registration("FadeReason", [](auto& t) {
    t.values({
        {"GameStart", FadeReason::GameStart},
        {"Task", FadeReason::Task},
        {"Anim", FadeReason::Anim},
        {"LevelComplete", FadeReason::LevelComplete},
        {"LevelFail", FadeReason::LevelFail},
        {"Respawn", FadeReason::Respawn},
    });
});
