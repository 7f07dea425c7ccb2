/*
 * Builds scenes from JSON text and compares the objects, fields, references and bound actions with
 * what the text says. The first test loads one scene that fills nearly every field of Patch, then
 * invokes its action lists, since targets and arguments show their effect only when called. The
 * second leaves references empty and checks that the load still succeeds, that using them raises
 * or logs an error, and that the message gives the place in the text.
 */
#include <gtest/gtest.h>

#include "scene_fixture.hpp"
#include "support/log_capture.hpp"

namespace content_test {
namespace {

// Paths that start with @. or @.. are resolved from the object that holds them, so within South
// @../Arrow is Field/Arrow and @.:TestPatch is South's own component; @Field/North starts from the
// top of the scene.
const char* kFarm = R"({
  // Comments are allowed anywhere.
  "objects": [
    { "name": "Field", "tag": "Ground",
      "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2 },
      "children": [
        { "name": "Arrow", "active": false },
        { "name": "North", "components": [ { "type": "TestPatch", "Size": 3 } ] },
        { "name": "South",
          "components": [ {
            "type": "TestPatch",
            "Size": 4, "Growth": 2, "Fenced": true, "Owner": "Ann",
            "Offset": [1, 0, -1], "Tint": "#ff000080", "Crop": "Corn",
            "Arrow": "@../Arrow", "Neighbour": "@Field/North:TestPatch",
            "Sound": "audio/moo.tune",
            "Steps": [ { "Name": "open", "Time": 1.5, "Show": ["@Field/Arrow", null],
                         "DoWork": [ { "target": "@.:TestPatch", "call": "Plough" } ] } ],
            "OnWorked": [
              { "target": "@Field/Arrow", "call": "SetActive", "arg": true },
              { "target": "@.:TestPatch", "call": "Water", "arg": 2.5 },
              { "target": "@.:TestPatch", "call": "Label", "arg": "done" },
              { "target": "@.:TestPatch", "call": "Sow", "arg": "Corn" },
              { "target": "@.:TestPatch", "call": "Link", "arg": "@Field/North:TestPatch" },
              { "target": "@.:TestPatch", "call": "Play", "arg": "audio/moo.tune" },
              { "target": "@Field/North:TestPatch", "call": "SetEnabled", "arg": false }
            ] } ] }
      ] }
  ]
})";

TEST(SceneLoad, ReadsEveryKindOfFieldAndPlaysABoundList) {
    Loaded loaded;
    ASSERT_EQ(loaded.build(kFarm), std::vector<std::string>{});
    engine::Object& field = loaded.object("Field");
    EXPECT_EQ(field.tag(), "Ground");
    EXPECT_EQ(field.transform().localPosition(), (engine::Vec3{1, 2, 3}));
    // The single number 2 given for the scale applies to all three axes.
    EXPECT_EQ(field.transform().localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_NEAR(field.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(loaded.object("Field/Arrow").activeSelf());

    auto& north = loaded.component<Patch>("Field/North");
    EXPECT_EQ(north.Size, 3);
    EXPECT_EQ(north.Owner, "nobody") << "left-out fields keep their initialisers";
    auto& south = loaded.component<Patch>("Field/South");
    EXPECT_EQ(south.Size, 4);
    EXPECT_FLOAT_EQ(south.Growth, 2);
    EXPECT_TRUE(south.Fenced);
    EXPECT_EQ(south.Owner, "Ann");
    EXPECT_EQ(south.Offset, (engine::Vec3{1, 0, -1}));
    EXPECT_FLOAT_EQ(south.Tint.r, 1);
    EXPECT_FLOAT_EQ(south.Tint.g, 0);
    // The last two digits of the colour, 80, are hexadecimal: 128 of 255, or about 0.502.
    EXPECT_NEAR(south.Tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(south.Crop, CropKind::Corn);
    EXPECT_EQ(south.Arrow.get(), &loaded.object("Field/Arrow"));
    EXPECT_EQ(south.Neighbour.get(), &north);
    ASSERT_TRUE(south.Sound);
    EXPECT_EQ(south.Sound->name(), "audio/moo.tune");
    ASSERT_EQ(south.Steps->size(), 1u);
    const Step& open = south.Steps->front();
    EXPECT_EQ(open.Name, "open");
    EXPECT_FLOAT_EQ(open.Time, 1.5f);
    ASSERT_EQ(open.Show.size(), 2u);
    EXPECT_EQ(open.Show[0].get(), &loaded.object("Field/Arrow"));
    // A null in a list keeps its place as an empty reference, so Show still has two entries.
    EXPECT_FALSE(open.Show[1]);

    open.DoWork.invoke();
    EXPECT_EQ(south.ploughed, 1);
    south.OnWorked.invoke();
    // Arrow was loaded inactive, so this shows that the bound SetActive call reached it.
    EXPECT_TRUE(loaded.object("Field/Arrow").activeSelf());
    EXPECT_FLOAT_EQ(south.watered, 2.5f);
    EXPECT_EQ(south.labels, std::vector<std::string>{"done"});
    EXPECT_EQ(south.sown, std::vector<CropKind>{CropKind::Corn});
    EXPECT_EQ(south.linked, &north);
    EXPECT_EQ(south.played, south.Sound.get()) << "asset arguments name the same loaded asset";
    EXPECT_FALSE(north.enabled());
}

TEST(SceneLoad, AnEmptyReferenceIsValidAndFailsOnlyWhenUsed) {
    testing_support::LogCapture log;
    Loaded loaded;
    ASSERT_EQ(loaded.build(R"({"objects": [{"name": "A", "components": [{"type": "TestPatch",
        "Arrow": null, "Neighbour": "",
        "OnWorked": [{"target": "@A:TestPatch", "call": "Wake", "arg": null},
                     {"target": "@A:TestPatch", "call": "Plough"}]}]}]})"),
              std::vector<std::string>{});
    auto& patch = loaded.component<Patch>("A");
    EXPECT_FALSE(patch.Arrow);
    try {
        // Following the empty reference is what throws, before setActive can run.
        patch.Arrow->setActive(true);
        FAIL() << "using an empty reference must raise an authoring error";
    } catch (const engine::AuthoringError& e) {
        EXPECT_STREQ(e.what(),
                     "missing reference: TestPatch.Arrow (left empty) at test.scene.json:2:18");
    }
    patch.OnWorked.invoke();
    EXPECT_EQ(patch.ploughed, 1) << "the failing action does not stop the list";
    ASSERT_EQ(log.errors.size(), 1u);
    // The prefix names the action and where it is written; the rest names its argument and where
    // that null stands.
    EXPECT_EQ(log.errors[0],
              "@A:TestPatch.Wake at test.scene.json:3:22: missing reference: "
              "@A:TestPatch.Wake argument (left empty) at test.scene.json:3:72");
}

}  // namespace
}  // namespace content_test
