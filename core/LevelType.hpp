#pragma once
#include <cstdint>

// The kinds of level; each kind has its own task list.
enum class LevelType : std::int32_t {
    PlowField = 0,
    PlantSeed = 1,
    WaterField = 2,
    TransferGoods = 3,
    MilkAndWoods = 4,
    TransferAnimals = 5,
    GrowCrops = 6,
    ReapCrops = 7,
    TransferCrops = 8,
    VillageCarnival = 9,
};
