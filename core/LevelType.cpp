/*
 * Gives each level kind its name in the content registry during static initialisation. The names
 * repeat the enumerators' spelling, and a kind added to the enum needs a row here as well.
 */
#include "core/LevelType.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<LevelType> registration("LevelType", [](auto& t) {
    t.values({
        {"PlowField", LevelType::PlowField},
        {"PlantSeed", LevelType::PlantSeed},
        {"WaterField", LevelType::WaterField},
        {"TransferGoods", LevelType::TransferGoods},
        {"MilkAndWoods", LevelType::MilkAndWoods},
        {"TransferAnimals", LevelType::TransferAnimals},
        {"GrowCrops", LevelType::GrowCrops},
        {"ReapCrops", LevelType::ReapCrops},
        {"TransferCrops", LevelType::TransferCrops},
        {"VillageCarnival", LevelType::VillageCarnival},
    });
});
