/*
 * Runs one scenario over five kinds of batch set and checks how each changes its batches. A table
 * row supplies a factory and the expected looks; the loop builds the set, starts it, shows arrows,
 * works one batch and completes the others. Looks are reduced to short strings, so a single
 * comparison serves sets that change materials, renderers, meshes or active flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FarmingFixture.hpp"
#include "activities/BiggerCropBatches.hpp"
#include "activities/CropsBatches.hpp"
#include "activities/HarvestBatches.hpp"
#include "activities/LandBatches.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace activities_test {
namespace {

// These objects are told apart by address in lookOf, so they need no distinguishing content, but a
// set must be given these very instances.
const engine::Material unploughed;
const engine::Material ploughed;
const engine::Mesh sprout(engine::MeshPrimitive::Box);
const engine::Mesh plant(engine::MeshPrimitive::Sphere);

// How a batch looks, in the terms of the variant under test.
std::string lookOf(const engine::Object& batch) {
    // The batch must carry a MeshRenderer, because the result is dereferenced unchecked; makeSet
    // adds one to each batch.
    const auto& renderer = *batch.getComponent<engine::MeshRenderer>();
    std::string look = batch.activeSelf() ? "" : "inactive ";
    look += renderer.enabled() ? "" : "hidden ";
    // Any material other than the ploughed one reads as unploughed, and the mesh test below treats
    // sprout the same way.
    if (renderer.sharedMaterial())
        look += renderer.sharedMaterial() == &ploughed ? "ploughed " : "unploughed ";
    if (renderer.mesh)
        look += renderer.mesh.get() == &plant ? "plant " : "sprout ";
    // Each word brings a trailing space, so the last character is cut: "hidden " becomes "hidden".
    // An empty string means nothing differs from a plain, visible batch.
    return look.empty() ? "as authored" : look.substr(0, look.size() - 1);
}

struct Variant {
    const char* name;
    std::function<FarmingBatches&(FarmingFixture&)> make;
    const char* unworked;  // after ResetBatches
    const char* worked;
    const char* completed;  // after CompleteBatches
    engine::Vec3 arrowOffset;
};

TEST(BatchVariantsTest, EachVariantHasItsLooksAndItsArrowOffset) {
    const std::vector<Variant> variants{
        {"FarmingBatches",
         [](FarmingFixture& f) -> FarmingBatches& { return f.makeSet<FarmingBatches>(3); },
         "as authored",
         "as authored",
         "as authored",
         {-2.5f, 2, 2.5f}},
        {"LandBatches",
         [](FarmingFixture& f) -> FarmingBatches& {
             // makeSet returns the concrete type, so the materials can be set here before the set
             // is handed back as its base.
             auto& set = f.makeSet<LandBatches>(3);
             set.SetPreFarmMaterial(&unploughed);
             set.SetPostFarmMaterial(&ploughed);
             return set;
         },
         "unploughed",
         "ploughed",
         "ploughed",
         {-2.5f, 2, 2.5f}},
        {"CropsBatches",
         [](FarmingFixture& f) -> FarmingBatches& { return f.makeSet<CropsBatches>(3); },
         "hidden",
         "as authored",
         "as authored",
         {0, 2, 0}},
        {"BiggerCropBatches",
         [](FarmingFixture& f) -> FarmingBatches& {
             auto& set = f.makeSet<BiggerCropBatches>(3);
             set.CropMesh = &sprout;
             set.PlantMesh = &plant;
             return set;
         },
         "sprout",
         "plant",
         "plant",
         {0, 2, 0}},
        {"HarvestBatches",
         [](FarmingFixture& f) -> FarmingBatches& { return f.makeSet<HarvestBatches>(3); },
         "as authored",
         "inactive",
         "as authored",
         {0, 2, 0}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // A new field for each row keeps batches, marks and logged errors from reaching the next
        // variant.
        FarmingFixture field;
        FarmingBatches& set = v.make(field);
        field.load();
        set.StartFarming();
        for (engine::Object* batch : field.batches)
            EXPECT_EQ(lookOf(*batch), v.unworked);

        set.ShowArrows();
        for (engine::Object* batch : field.batches) {
            const auto arrows = FarmingFixture::arrowsOn(*batch);
            ASSERT_EQ(arrows.size(), 1u);
            EXPECT_EQ(arrows[0]->transform().localPosition(), v.arrowOffset);
            // The batches are turned 90 degrees, so an arrow that merely inherited its parent's
            // rotation would fail by that angle.
            EXPECT_NEAR(engine::angleBetween(arrows[0]->transform().rotation(), {}), 0, 0.1)
                << "arrows stand upright on the world's axes, whatever the batch's turn";
        }

        field.work(set, 0);
        EXPECT_EQ(lookOf(*field.batches[0]), v.worked);
        // The HarvestBatches row is the one where worked and completed looks differ, so it shows
        // that completion does not touch batch 0 again.
        set.CompleteBatches();
        field.frames(1);
        EXPECT_EQ(lookOf(*field.batches[0]), v.worked) << "a worked batch is left alone";
        EXPECT_EQ(lookOf(*field.batches[1]), v.completed);
        EXPECT_EQ(lookOf(*field.batches[2]), v.completed);
        EXPECT_EQ(set.Batches.size(), 2u);
        // One of three batches is worked, giving 33%, and the two completed ones still count as
        // left in Batches.
        EXPECT_EQ(field.label(), "33%") << "completing the looks is not progress";
        EXPECT_TRUE(field.marks.empty());
        EXPECT_TRUE(field.log.errors.empty()) << field.log.errors.front();
    }
}

}  // namespace
}  // namespace activities_test
