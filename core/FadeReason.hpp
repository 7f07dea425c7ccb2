#pragma once
#include <cstdint>

// Why a fade is shown; each reason plays its own event list once the screen is covered.
enum class FadeReason : std::int32_t {
    GameStart = 0,
    Task = 1,
    Anim = 2,
    LevelComplete = 3,
    LevelFail = 4,
    Respawn = 5,
};
