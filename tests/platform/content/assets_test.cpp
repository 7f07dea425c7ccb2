/*
 * Loads assets by name from the test data folder and checks what comes back: one shared object per
 * name, a type without a loader filled from JSON, and an exact message for each kind of failure.
 * Recipe is registered with its fields before the tests run, which lets the store read it and lets
 * the failure test look up its type.
 */
#include "platform/content/assets.hpp"

#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace content_test {
namespace {

// An asset type with fields and no loader: read from a JSON file of its fields.
class Recipe final : public engine::Asset {
public:
    // Differs from the 40 expected of the bread recipe, so the default cannot pass for a value
    // that was read.
    int Minutes = 10;
    engine::AssetRef<Tune> Jingle;
    // Here to be refused: an asset file may not name scene objects, and the burnt recipe's second
    // error says so.
    engine::Ref<engine::Object> Oven;
};
// A namespace-scope object, so the type is registered before main runs. The strings are the keys
// looked for in the JSON.
const engine::Registration<Recipe> recipe("TestRecipe", [](auto& t) {
    t.field("Minutes", &Recipe::Minutes)
        .field("Jingle", &Recipe::Jingle)
        .field("Oven", &Recipe::Oven);
});

TEST(Assets, LoadsOnceByNameThroughTheRegisteredLoader) {
    engine::Assets assets(FARM_TEST_DATA_DIR);
    std::string error;
    const Tune* tune = assets.load<Tune>("audio/moo.tune", error);
    ASSERT_NE(tune, nullptr) << error;
    EXPECT_EQ(tune->name(), "audio/moo.tune");
    // The same pointer, not an equal copy: the second request is answered from the store, whose
    // size stays 1.
    EXPECT_EQ(assets.load<Tune>("audio/moo.tune", error), tune);
    EXPECT_EQ(assets.size(), 1u);
}

TEST(Assets, ReadsAJsonAssetOfFields) {
    engine::Assets assets(FARM_TEST_DATA_DIR);
    std::string error;
    const Recipe* bread = assets.load<Recipe>("recipes/bread.recipe.json", error);
    ASSERT_NE(bread, nullptr) << error;
    EXPECT_EQ(bread->Minutes, 40);
    // The test never asks for moo.tune itself; loading the recipe brings it in through the Jingle
    // field, under its own name.
    EXPECT_EQ(bread->Jingle.get(), assets.find("audio/moo.tune"));
}

TEST(Assets, SaysWhyAnAssetCannotBeHad) {
    engine::Assets assets(FARM_TEST_DATA_DIR);
    const engine::TypeInfo& tune = *engine::Registry::get().of<Tune>();
    const engine::TypeInfo& recipeType = *engine::Registry::get().of<Recipe>();
    struct Case {
        const engine::TypeInfo* type;
        const char* name;
        std::string error;
    };
    // The cases fail at successive stages: the form of the name, its ending, the file's existence
    // and finally its contents.
    const Case cases[] = {
        {&tune, "../secret.tune",
         "asset name \"../secret.tune\" must be a relative path under the content folder, with "
         "forward slashes"},
        {&tune, "audio/moo.wav",
         "no asset type loads \"audio/moo.wav\" as a TestTune (TestTune files end in .tune)"},
        {&tune, "audio/gone.tune",
         "asset file \"audio/gone.tune\" does not exist under " FARM_TEST_DATA_DIR},
        {&recipeType, "recipes/burnt.recipe.json",
         "asset \"recipes/burnt.recipe.json\" has 2 errors, listed under its own name"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The error string stays a one-line summary; what is wrong inside the file goes here, with
        // line and column.
        std::vector<engine::ContentError> details;
        EXPECT_EQ(assets.load(*c.type, c.name, error, &details), nullptr) << c.name;
        EXPECT_EQ(error, c.error);
        if (std::string(c.name) == "recipes/burnt.recipe.json") {
            // Both mistakes come from a single load, so reading goes on after the first. The count
            // is asserted because the lines below index into the list.
            ASSERT_EQ(details.size(), 2u);
            EXPECT_EQ(details[0].format(),
                      "recipes/burnt.recipe.json:1:14: $.Minutes: expected a whole number, found a "
                      "string");
            EXPECT_EQ(
                details[1].format(),
                "recipes/burnt.recipe.json:2:11: $.Oven: an asset file cannot name scene objects");
        }
    }
    // All cases share one store, so this covers every failure above, including the recipe that was
    // found but could not be read.
    EXPECT_EQ(assets.size(), 0u) << "nothing half-loaded is kept";
}

}  // namespace
}  // namespace content_test
