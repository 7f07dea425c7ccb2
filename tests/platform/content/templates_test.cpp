/*
 * Builds scenes from JSON text and checks how a template turns into objects: as a placed instance,
 * as a grid, as a clone of a built object, and through a component field that names it. All but
 * one case build the shared kTemplates text, require an empty problem list, then look up results
 * by slash-separated path. The recurring question is where references land: one that points inside
 * the copied subtree must follow the copy, while one that points outside keeps its target.
 */
#include <gtest/gtest.h>

#include "platform/content/reference_path.hpp"
#include "scene_fixture.hpp"

namespace content_test {
namespace {

// A patch whose arrow and click list point inside the template, and a marker outside it.
const char* kTemplates = R"({
  "templates": {
    "Plot": {
      "tag": "Plot",
      "components": [ { "type": "TestPatch", "Size": 1, "Arrow": "@./Arrow", "Neighbour": "@Marker:TestPatch",
                        "OnWorked": [ { "target": "@./Arrow", "call": "SetActive", "arg": false },
                                      { "target": "@.:TestPatch", "call": "Link", "arg": "@.:TestPatch" } ] } ],
      "children": [ { "name": "Arrow", "transform": { "position": [0, 1, 0] } } ]
    }
  },
  "objects": [
    { "name": "Marker", "components": [ { "type": "TestPatch", "Effect": { "template": "Plot" } } ] },
    { "instance": "Plot", "name": "Big", "transform": { "position": [5, 0, 0] },
      "components": [ { "type": "TestPatch", "Size": 9 } ],
      "overrides": { "Arrow": { "active": false, "components": [ { "type": "TestPatch", "Size": 2 } ] } } },
    { "name": "Field", "children": [
      { "grid": { "template": "Plot", "name": "Patch {x}-{z}", "count": [3, 2], "spacing": [4, 6],
                  "origin": [1, 0, 1], "components": [ { "type": "TestPatch", "Owner": "grid" } ] } } ] }
  ]
})";

TEST(Templates, AnInstanceTakesTheTemplateAndItsOverrides) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(kTemplates), std::vector<std::string>{});
    engine::Object& big = loaded.object("Big");
    EXPECT_EQ(big.tag(), "Plot");
    // The template's root gives no position, so this one comes from the instance entry alone.
    EXPECT_EQ(big.transform().localPosition(), (engine::Vec3{5, 0, 0}));
    ASSERT_EQ(big.components().size(), 1u)
        << "an override of a template's component merges into it";
    auto& patch = loaded.component<Patch>("Big");
    // The instance's 9 replaces the template's 1. The fields the instance does not list, Arrow and
    // Neighbour, keep what the template gave them.
    EXPECT_EQ(patch.Size, 9);
    EXPECT_EQ(patch.Arrow.get(), &loaded.object("Big/Arrow")) << "relative paths start at the copy";
    EXPECT_EQ(patch.Neighbour.get(), &loaded.component<Patch>("Marker"));

    engine::Object& arrow = loaded.object("Big/Arrow");
    // The override names only active and components, so the position checked next still comes from
    // the template's child.
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_EQ(arrow.transform().localPosition(), (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(loaded.component<Patch>("Big/Arrow").Size, 2)
        << "an override adds a component the template lacks";
}

// A button that answers two keys lists two components of one type: the first changes the
// template's, the second is a component of its own, not a second change to the first.
TEST(Templates, AnInstanceListingATypeTwiceGetsTwoComponents) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(R"({
      "templates": { "Plot": { "components": [ { "type": "TestPatch", "Owner": "template" } ] } },
      "objects": [
        { "instance": "Plot", "name": "Twin",
          "components": [ { "type": "TestPatch", "Size": 3 }, { "type": "TestPatch", "Size": 4 } ] }
      ]
    })"),
              std::vector<std::string>{});
    const auto& components = loaded.object("Twin").components();
    ASSERT_EQ(components.size(), 2u);
    // The casts are unchecked. They hold because TestPatch is the only component type in this
    // scene.
    const auto& first = static_cast<const Patch&>(*components[0]);
    const auto& second = static_cast<const Patch&>(*components[1]);
    EXPECT_EQ(first.Size, 3);
    // The first entry sets only Size, so the template's Owner shows that it was merged.
    EXPECT_EQ(first.Owner, "template");
    EXPECT_EQ(second.Size, 4);
    // Neither the second entry nor anything merged into it sets Owner, so the default shows. A
    // second copy of the template's component would read "template".
    EXPECT_EQ(second.Owner, "nobody");
}

TEST(Templates, AGridLaysOutNamedCopies) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(kTemplates), std::vector<std::string>{});
    engine::Object& field = loaded.object("Field");
    // A count of [3, 2] gives 3 * 2 = 6 copies.
    ASSERT_EQ(field.children().size(), 6u);
    EXPECT_EQ(field.children()[0]->name(), "Patch 0-0");
    // x runs fastest: the child index is z * 3 + x, so index 5 is x = 2, z = 1.
    EXPECT_EQ(field.children()[1]->name(), "Patch 1-0");
    EXPECT_EQ(field.children()[5]->name(), "Patch 2-1");
    // Each position is origin + index * spacing: x = 1 + 2 * 4 = 9 and z = 1 + 1 * 6 = 7.
    EXPECT_EQ(loaded.object("Field/Patch 2-1").transform().localPosition(),
              (engine::Vec3{9, 0, 7}));
    auto& last = loaded.component<Patch>("Field/Patch 2-1");
    EXPECT_EQ(last.Owner, "grid");
    EXPECT_EQ(last.Arrow.get(), &loaded.object("Field/Patch 2-1/Arrow"));
}

TEST(Templates, ACopyPointsAtItsOwnParts) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(kTemplates), std::vector<std::string>{});
    engine::Object& big = loaded.object("Big");
    // This clones a live object with its overrides, not the template, so references already
    // resolved to Big's parts have to be remapped.
    engine::Object& copy = loaded.world.instantiate(big, &loaded.object("Field"));
    auto& original = loaded.component<Patch>("Big");
    auto& copied = *copy.getComponent<Patch>();

    EXPECT_EQ(copied.Arrow.get(), copy.findChild("Arrow"));
    EXPECT_EQ(copied.Neighbour.get(), &loaded.component<Patch>("Marker"))
        << "outside the copy: unchanged";
    EXPECT_EQ(original.Arrow.get(), &loaded.object("Big/Arrow"));

    // Big's arrow is inactive and so may its clone be. Switching it on first means the check below
    // passes only if the action really reached this arrow.
    copy.findChild("Arrow")->setActive(true);
    copied.OnWorked.invoke();
    EXPECT_FALSE(copy.findChild("Arrow")->activeSelf()) << "the action's target was remapped";
    EXPECT_EQ(copied.linked, &copied) << "the action's argument was remapped";
    // Had the target stayed on Big, invoking the copy's list would have linked the original
    // instead.
    EXPECT_EQ(original.linked, nullptr);
}

TEST(Templates, ATemplateFieldCopiesThePrototypeIntoTheScene) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(kTemplates), std::vector<std::string>{});
    auto& marker = loaded.component<Patch>("Marker");
    // Stops the case here if the field is unset, before prototype() is called on it.
    ASSERT_TRUE(marker.Effect);
    EXPECT_FALSE(marker.Effect.prototype().scene()->isLoaded()) << "prototypes never wake";

    engine::Object& spawned = marker.Effect.instantiate(loaded.object("Field"));
    // The prototype sits in a scene that is not loaded, so the copy has to move to the scene of
    // its new parent.
    EXPECT_EQ(spawned.scene(), loaded.scene);
    EXPECT_TRUE(spawned.activeInHierarchy());
    auto& patch = *spawned.getComponent<Patch>();
    EXPECT_EQ(patch.Arrow.get(), spawned.findChild("Arrow"));
    EXPECT_EQ(patch.Neighbour.get(), &marker);
}

}  // namespace
}  // namespace content_test
