/*
 * Checks how FieldMemory learns from successive looks at a field: each observe call gets the
 * patches, the tool's shape or null, and a time that moves forward. A patch that changes under the
 * tool counts as worked, one that stays the same under it counts as tried, and next offers
 * neither. The two tests follow those two outcomes on a field of two patches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/autopilot/field_memory.hpp"
#include "platform/physics/shape.hpp"

namespace farm::autopilot {
namespace {

// A look holds the address of one of these, so a patch changes material by pointing at the other.
const char kSoil = 's', kPloughed = 'p';

// Two patches side by side on the x axis, 4 m apart, and a tool that can sit on either.
struct Field {
    Field() {
        for (std::uint32_t i = 0; i < 2; ++i)
            patches.push_back(
                {engine::Handle{i + 1, 1},
                 engine::boxShape({4.0f * static_cast<float>(i), 0, 0}, {}, {1.75f, 0.5f, 1.75f}),
                 {true, &kSoil, false, nullptr}});
    }
    engine::WorldShape toolOn(int patch) const {
        // Even reaching 1.5 to each side, the tool ends at x = 1.5, short of the other patch,
        // which starts no earlier than 2.25.
        return engine::boxShape(patches[static_cast<std::size_t>(patch)].shape.center, {},
                                {1.5f, 0.5f, 0.5f});
    }
    // The result points into patches, so the tests compare it with element addresses.
    const SeenPatch* next() const { return memory.next(patches, {-6, 0, 0}, 90); }

    std::vector<SeenPatch> patches;
    FieldMemory memory;
};

TEST(FieldMemory, APatchThatChangesUnderTheToolIsWorkedAndNotOfferedAgain) {
    Field field;
    field.memory.observe(field.patches, nullptr, 0);
    EXPECT_EQ(field.next(), &field.patches[0]) << "the nearer one first";

    const engine::WorldShape tool = field.toolOn(0);
    field.memory.observe(field.patches, &tool, 1);
    field.patches[0].look.material = &kPloughed;
    field.memory.observe(field.patches, &tool, 1.1);
    EXPECT_EQ(field.memory.worked(), 1);
    EXPECT_EQ(field.next(), &field.patches[1]);
}

TEST(FieldMemory, APatchThatTakesNoWorkIsTriedUntilTheFieldChangesElsewhere) {
    Field field;
    const engine::WorldShape tool = field.toolOn(0);
    field.memory.observe(field.patches, &tool, 0);
    field.memory.observe(field.patches, &tool, 0.5);
    EXPECT_EQ(field.next(), &field.patches[1]) << "sat on for half a second, nothing happened";
    EXPECT_EQ(field.memory.count(field.patches).tried, 1);

    // The work starts: the far patch takes its unworked look, away from the tool.
    field.patches[1].look.drawn = false;
    // With no tool given, the change on the far patch is not credited as work, yet it clears the
    // tried mark.
    field.memory.observe(field.patches, nullptr, 5);
    EXPECT_EQ(field.memory.worked(), 0);
    EXPECT_EQ(field.memory.count(field.patches).tried, 0);
    EXPECT_EQ(field.next(), &field.patches[0]);
}

}  // namespace
}  // namespace farm::autopilot
