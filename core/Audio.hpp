#pragma once
#include <cstdint>

// Sound effects. The values are what bound action lists pass as plain integers.
enum class Audio : std::int32_t {
    Button = 1,
    Coin = 2,
    Batch = 3,
    Milk = 4,
    Axe = 5,
};
