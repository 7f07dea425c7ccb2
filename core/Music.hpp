#pragma once
#include <cstdint>

// Music tracks. The values are what bound action lists pass as plain integers.
enum class Music : std::int32_t {
    MainMenu = 1,
    Gameplay = 2,
};
