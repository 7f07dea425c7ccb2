/*
 * Builds scenes from broken JSON texts and checks that each one reports exactly the expected
 * errors and leaves no objects behind. Every row of the table runs as a test of its own, named
 * after its description. The text goes through a fresh Loaded, the returned lines are compared in
 * order with the row's, and then the world is checked for leftovers.
 */
#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace content_test {
namespace {

// One broken text and every line it must produce, as file:line:column: path: message. Columns
// count from 1. An unknown key is reported where the key starts and a wrong value where the value
// starts: after the same opening, the misspelt "Sise" is at column 65, while the 1.5 given to
// "Size" is at 73. Lines stand in the order they are reported, which need not be the order in the
// text: the bad templates row expects column 82 before column 48. The description also becomes the
// test's name, so no two may be alike once punctuation is replaced.
struct BrokenFile {
    const char* what;
    const char* text;
    std::vector<std::string> errors;
};

// Each file is one line unless it says otherwise, so the columns are easy to count.
const BrokenFile kBroken[] = {
    {"not JSON",
     R"({"objects": [ {"name": "A",, } ]})",
     {"bad.json:1:28: $: syntax error while parsing object key - unexpected ','; expected string "
      "literal"}},
    {"a key twice",
     R"({"objects": [], "objects": []})",
     {"bad.json:1:17: $: the key \"objects\" appears twice in one object"}},
    {"unknown top-level key",
     R"({"object": []})",
     {"bad.json:1:2: $.object: unknown key \"object\" at the top of a scene file; allowed: "
      "templates, objects"}},
    {"unknown component type",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPach"}]}]})",
     {"bad.json:1:52: $.objects[0].components[0].type: unknown component type \"TestPach\"; ..."}},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Sise": 2}]}]})",
     {"bad.json:1:65: $.objects[0].components[0].Sise: no field \"Sise\" on TestPatch; closest: "
      "Size, "
      "Tint, Owner, Offset, Crop (and 8 more)"}},
    {"wrong value types",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Size": 1.5, "Fenced": "yes", "Offset": [1, 2]}]}]})",
     {"bad.json:1:73: $.objects[0].components[0].Size: expected a whole number, found a number",
      "bad.json:1:88: $.objects[0].components[0].Fenced: expected true or false, found a string",
      "bad.json:1:105: $.objects[0].components[0].Offset: expected 3 numbers [x, y, z]"}},
    {"colliders of no size, an inside-out size and an endless one",
     R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [1, 0, 2]}, {"type": "SphereCollider", "radius": -0.5}, {"type": "BoxCollider", "size": [1, 1e39, 1]}]}]})",
     {"bad.json:1:75: $.objects[0].components[0].size: every side of a collider's size must be a "
      "finite length above zero, found [1, 0, 2]",
      "bad.json:1:124: $.objects[0].components[1].radius: a collider's radius must be a finite "
      "length above zero, found -0.5",
      "bad.json:1:163: $.objects[0].components[2].size: every side of a collider's size must be a "
      "finite length above zero, found [1, inf, 1]"}},
    {"a walker that steps down into the ground and climbs walls",
     R"({"objects": [{"name": "A", "components": [{"type": "Walker", "stepHeight": -0.1, "maxSlope": 90}]}]})",
     {"bad.json:1:76: $.objects[0].components[0].stepHeight: a walker's stepHeight must be a "
      "finite length of 0 or more, found -0.1",
      "bad.json:1:94: $.objects[0].components[0].maxSlope: a walker's maxSlope must be an angle "
      "from 0 up to, not including, 90 degrees, found 90"}},
    {"unknown enum name",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Crop": "Rice"}]}]})",
     {"bad.json:1:73: $.objects[0].components[0].Crop: unknown TestCrop \"Rice\"; allowed: Wheat, "
      "Corn"}},
    {"unresolved references",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Arrow": "@B", "Neighbour": "@A:TestFarmhand", "Steps": [{"Show": ["A"]}]}]}]})",
     {"bad.json:1:74: $.objects[0].components[0].Arrow: \"@B\" does not resolve: no object \"B\" "
      "among the root "
      "objects (there are \"A\")",
      "bad.json:1:93: $.objects[0].components[0].Neighbour: \"A\" has no TestFarmhand component "
      "(it has: "
      "TestPatch)",
      "bad.json:1:132: $.objects[0].components[0].Steps[0].Show[0]: expected a reference starting "
      "with '@', "
      "like \"@Farm/Tractor\", found \"A\""}},
    {"a duplicate name on a path",
     R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "components": [{"type": "TestPatch", "Arrow": "@A"}]}]})",
     {"bad.json:1:104: $.objects[2].components[0].Arrow: \"@A\" does not resolve: 2 objects are "
      "named \"A\" "
      "among the root objects: a path must name one object, so rename all but one"}},
    {"bad actions",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "OnWorked": [{"target": "@A:TestPatch", "call": "Plow"}, {"target": "@A", "call": "SetActive"}, {"target": "@A:TestPatch", "call": "Water", "arg": "lots"}, {"target": "@A:TestPatch", "call": "Plough", "arg": 1}]}]}]})",
     {"bad.json:1:113: $.objects[0].components[0].OnWorked[0].call: no operation \"Plow\" on "
      "TestPatch; "
      "allowed: Plough, Water, Label, Sow, Link, Wake, Play, SetEnabled",
      "bad.json:1:122: $.objects[0].components[0].OnWorked[1]: @A.SetActive takes a true/false "
      "argument: add "
      "\"arg\"",
      "bad.json:1:212: $.objects[0].components[0].OnWorked[2].arg: expected a number, found a "
      "string",
      "bad.json:1:273: $.objects[0].components[0].OnWorked[3].arg: @A:TestPatch.Plough takes no "
      "argument"}},
    {"bad objects",
     R"({"objects": [{"tag": "x"}, {"name": "a/b"}, {"name": "C", "colour": 1}]})",
     {"bad.json:1:14: $.objects[0]: an object needs a \"name\"",
      "bad.json:1:37: $.objects[1].name: \"a/b\": object names cannot contain '/' or ':' (they "
      "separate path "
      "steps and types)",
      "bad.json:1:59: $.objects[2].colour: unknown key \"colour\" in an object; allowed: name, "
      "tag, active, "
      "transform, components, children"}},
    {"bad templates",
     R"({"templates": {"T": {"children": [{"instance": "T"}]}}, "objects": [{"instance": "U"}, {"instance": "T"}]})",
     {"bad.json:1:82: $.objects[0].instance: unknown template \"U\"; allowed: T",
      "bad.json:1:48: $.templates.T.children[0].instance: template \"T\" contains itself"}},
    {"a missing asset",
     R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Sound": "audio/none.tune"}]}]})",
     {"bad.json:1:74: $.objects[0].components[0].Sound: asset file \"audio/none.tune\" does not "
      "exist under " FARM_TEST_DATA_DIR}},
};

// Holds nothing itself; it only hands each test its row through GetParam. The world under test is
// made in the test body, so no row sees what another left.
class BrokenScene : public testing::TestWithParam<BrokenFile> {};

// An expected line ending in "..." only fixes its start: the rest lists registered types, which
// depend on what the test program links.
bool matches(const std::string& actual, const std::string& expected) {
    // For example, an expected line ending in "TestPach"; ... accepts any list of types after the
    // semicolon and space, but the position, path and misspelt name before it must still agree.
    const std::string dots = "...";
    // The length is checked first because the sizes are unsigned: taking 3 from a shorter string
    // would wrap round to a huge number. An actual line shorter than the fixed start compares as
    // different, so it fails instead of reading past its end.
    if (expected.size() >= dots.size() && expected.compare(expected.size() - 3, 3, dots) == 0)
        return actual.compare(0, expected.size() - 3, expected, 0, expected.size() - 3) == 0;
    // Without the dots the whole line has to agree, down to the column and the wording.
    return actual == expected;
}

// Several rows hold more than one mistake, so stopping at the first would fail them. Reporting a
// follow-on error that the row does not list fails too.
TEST_P(BrokenScene, FailsWithEveryErrorAndLeavesNothing) {
    Loaded loaded;
    // The text is handed over directly; "bad.json" is the name it is reported under, which is why
    // every expected line begins with it.
    std::vector<std::string> actual = loaded.build(GetParam().text, "bad.json");
    const std::vector<std::string>& expected = GetParam().errors;
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists. The
    // actual lines are printed, so a missing or extra error can be seen at once.
    ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(actual);
    // A line that differs does not end the loop, so one run shows all the differences in a row,
    // each with both strings.
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_PRED2(matches, actual[i], expected[i]);
    // Some rows contain sound objects beside the faulty one, such as the two named "A" in the
    // duplicate name row. Those must not stay in the world either: a scene is built whole or not
    // at all.
    EXPECT_EQ(loaded.world.objectCount(), 0u);
    // The count includes the persistent scene, so 1 means that the failed build left no scene of
    // its own, not even an empty one.
    EXPECT_EQ(loaded.world.scenes().size(), 1u) << "only the persistent scene is left";
}

// Gives every row a readable test name, such as
// Table/BrokenScene.FailsWithEveryErrorAndLeavesNothing/not_JSON, which can be used to run that
// row alone.
INSTANTIATE_TEST_SUITE_P(Table, BrokenScene, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenFile>& param) {
                             // A copy, because the characters are replaced in place and the row's
                             // own text must stay as it is.
                             std::string name = param.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "a key twice" becomes a_key_twice. The cast to unsigned
                             // char is needed because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
}  // namespace content_test
