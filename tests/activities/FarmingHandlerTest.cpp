/*
 * Follows farm work from a batch contact to the progress label, fill bar, arrows, tool particle
 * and completion events. CheckBatch works a batch and triggers a refresh of the handler, which
 * acts in a later frame, so the tests run frames between a contact and its checks. Further tests
 * remove sets, batches, sounds or effects to show which parts progress does not depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FarmingFixture.hpp"
#include "support/sound_rig.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

TEST(FarmingHandlerTest, ProgressLabelTruncatesInSinglePrecisionAndArrowsComeAtTheThreshold) {
    struct Case {
        int batches;
        int worked;  // one per frame
        const char* label;
        std::size_t arrows;  // over the batches left
        bool completed;
    };
    // Progress is one minus the share of batches left, cut to a whole percent. With one of five
    // worked, 1 - 4/5 falls just under 0.2 and shows 19%; with three of four, 1 - 1/4 is exactly
    // 0.75, which meets the threshold and puts an arrow on the last batch.
    const std::vector<Case> cases{
        {5, 2, "39%", 0, false},  // 1 - 3/5 in single precision is just below 0.4
        {5, 1, "19%", 0, false}, {3, 2, "66%", 0, false},
        {4, 2, "50%", 0, false}, {4, 3, "75%", 1, false},  // exactly the default threshold of 75
        {2, 2, "100%", 0, true},  // from below the threshold straight to done: no arrows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worked) + " of " + std::to_string(c.batches));
        FarmingFixture field;
        FarmingBatches& set = field.makeSet<FarmingBatches>(c.batches);
        field.load();
        set.StartFarming();
        EXPECT_EQ(field.label(), "0%");
        for (int i = 0; i < c.worked; ++i)
            field.work(set, i);
        EXPECT_EQ(field.label(), c.label);
        EXPECT_EQ(field.arrowCount(), c.arrows);
        EXPECT_EQ(set.isCompleted, c.completed);
        field.frames(4);  // the fill's second
        // The fill is not truncated like the label: two of five gives 0.4 here beside a label of
        // 39%.
        EXPECT_FLOAT_EQ(field.fill(), static_cast<float>(c.worked) / static_cast<float>(c.batches));
        EXPECT_EQ(field.marks.size(), c.completed ? 1u : 0u);
        EXPECT_TRUE(field.log.errors.empty()) << field.log.errors.front();
    }
}

// GoogleTest requires all tests of a suite to share one fixture class, so the TEST_F cases need a
// suite name apart from the plain TEST cases.
struct FarmingHandlerTestF : FarmingFixture, ::testing::Test {};

TEST_F(FarmingHandlerTestF, CompletionPlaysOnceWhateverComesAfter) {
    FarmingBatches& set = makeSet<FarmingBatches>(2);
    load();
    set.StartFarming();
    work(set, 0);
    // Noted before the last contact: the refresh acts in done + 1 and the completion events in
    // done + 2.
    const auto done = frame();
    work(set, 1);
    frames(1);
    EXPECT_EQ(marks, (std::vector<Mark>{{done + 2, 1}})) << "the refresh acts, then OnComplete";
    handler.UpdateFarmingBatches();
    set.CheckBatch(*batches[1]);  // a worked batch again
    frames(3);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(label(), "100%");
    EXPECT_EQ(arrowCount(), 0u);
}

TEST_F(FarmingHandlerTestF, TheToolParticleStopsThreeSecondsAfterTheLastContact) {
    FarmingBatches& set = makeSet<FarmingBatches>(2);
    engine::Object& stone = object("Stone");
    load();
    set.StartFarming();
    const auto first = frame();
    set.CheckBatch(stone);  // not a batch: works nothing, still runs the tool
    EXPECT_TRUE(particle.isEmitting());
    EXPECT_EQ(set.Batches.size(), 2u);
    frames(8);  // 2 s on, a batch
    set.CheckBatch(*batches[0]);
    frames(11);
    // The second contact came at first + 8 and its stop is due 12 frames later, at first + 20. The
    // first contact's stop would have come at first + 12, so emission at first + 19 proves that it
    // was cancelled.
    EXPECT_EQ(frame(), first + 19);
    EXPECT_TRUE(particle.isEmitting()) << "the first contact's stop was called off";
    frames(1);
    EXPECT_FALSE(particle.isEmitting()) << "3 s after the second contact";
}

// The pending stop ends with the set; the tool's effect must not go on for good.
TEST(FarmingHandlerTest, TheToolParticleStopsWhenItsSetGoesAway) {
    const struct {
        const char* how;
        void (*goAway)(FarmingBatches&);
    } cases[] = {
        {"removed", [](FarmingBatches& set) { set.RemoveBatchComponent(0); }},
        {"its object switched off", [](FarmingBatches& set) { set.object().setActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FarmingFixture field;
        FarmingBatches& set = field.makeSet<FarmingBatches>(2);
        field.load();
        set.StartFarming();
        field.work(set, 0);
        // Without a running particle at this point the final check would pass for the wrong
        // reason.
        ASSERT_TRUE(field.particle.isEmitting());
        // In the removal case the set is gone after the next frame, so the checks below read only
        // the field.
        c.goAway(set);
        field.frames(1);
        EXPECT_FALSE(field.particle.isEmitting());
        EXPECT_TRUE(field.log.errors.empty()) << field.log.errors.front();
    }
}

TEST_F(FarmingHandlerTestF, AWorkedBatchGetsAShortEffectAndLosesItsArrow) {
    FarmingBatches& set = makeSet<FarmingBatches>(2);
    load();
    set.StartFarming();
    // Arrows are requested by hand because one batch of two gives only 50%, below the threshold.
    set.ShowArrows();
    set.CheckBatch(*batches[0]);
    frames(1);
    ASSERT_EQ(batches[0]->children().size(), 1u) << "the arrow is gone at the end of the frame";
    engine::Object& effect = *batches[0]->children().front();
    EXPECT_EQ(effect.name(), "Effect");
    EXPECT_EQ(effect.transform().localPosition(), (engine::Vec3{-2.5f, 0, 2.5f}));
    EXPECT_EQ(arrowsOn(*batches[1]).size(), 1u);
    // Together with the frame above this makes ten frames, by which time the effect must have
    // removed itself.
    frames(9);  // 2.5 s after the contact
    EXPECT_TRUE(batches[0]->children().empty());
}

TEST_F(FarmingHandlerTestF, ASetWithoutBatchesStaysAtZeroAndNeverCompletes) {
    FarmingBatches& empty = makeSet<FarmingBatches>(0);
    load();
    empty.StartFarming();
    // With no batches the share left would be zero divided by zero, so this refresh must leave the
    // label and fill at 0 and not complete the set.
    handler.UpdateFarmingBatches();
    frames(5);
    EXPECT_EQ(label(), "0%");
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(empty.isCompleted);
    EXPECT_TRUE(marks.empty());
    ASSERT_EQ(log.errors.size(), 1u) << "said once, when the set starts";
    EXPECT_NE(log.errors[0].find("no batches"), std::string::npos) << log.errors[0];
}

TEST_F(FarmingHandlerTestF, NothingHappensBeforeASetIsStarted) {
    load();
    handler.UpdateFarmingBatches();
    frames(1);
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FarmingHandlerTestF, RemoveBatchComponentCountsOnlyTheObjectsBatchSets) {
    FarmingBatches& first = makeSet<FarmingBatches>(1);
    engine::Object& field = first.object();
    FarmingBatches& second = field.addComponent<FarmingBatches>();
    field.addComponent<FarmingBatches>();
    load();
    // The object holds three sets, so 3 is just past the end and -1 before the start; neither may
    // remove anything. Index 1 is the second set.
    first.RemoveBatchComponent(3);
    first.RemoveBatchComponent(-1);
    first.RemoveBatchComponent(1);
    // The component still exists until the frame ends, so a reference can be taken now and must
    // read as empty afterwards.
    engine::Ref<FarmingBatches> removed(second);
    frames(1);
    std::vector<FarmingBatches*> left;
    field.getComponents(left);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_FALSE(removed);
}

// Sound is never needed for progress: a sound manager without its effects source, or without
// the batch clip, still lets every worked batch count and the set complete.
TEST(FarmingHandlerTest, AWorkedBatchCountsWhateverIsMissingFromTheSound) {
    const struct {
        const char* field;
        void (*breakSound)(testing_support::SoundRig&);
    } cases[] = {
        {"ClipSource", [](testing_support::SoundRig& r) { r.handler.ClipSource = {}; }},
        {"Batch", [](testing_support::SoundRig& r) { r.handler.Batch = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        FarmingFixture field;
        testing_support::SoundRig sound(field.object("Sound"));
        c.breakSound(sound);
        FarmingBatches& set = field.makeSet<FarmingBatches>(2);
        field.load();
        set.StartFarming();
        // Drops whatever loading and starting logged, so the count below covers the two worked
        // batches alone.
        field.log.errors.clear();
        field.work(set, 0);
        field.work(set, 1);
        field.frames(1);
        EXPECT_EQ(field.label(), "100%");
        EXPECT_EQ(field.marks.size(), 1u) << "the set completed";
        ASSERT_EQ(field.log.errors.size(), 2u) << "one line per skipped sound";
        EXPECT_NE(field.log.errors[0].find(c.field), std::string::npos) << field.log.errors[0];
    }
}

// Nor are the effects: without the worked batch's effect or the tool's particle every batch
// still counts, and the missing piece is one error line for the whole field.
TEST(FarmingHandlerTest, AWorkedBatchCountsWhateverEffectIsMissing) {
    const struct {
        const char* field;
        void (*breakEffect)(FarmingBatches&);
    } cases[] = {
        {"FarmEffect", [](FarmingBatches& set) { set.FarmEffect = {}; }},
        {"BatchParticle", [](FarmingBatches& set) { set.BatchParticle = {}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        FarmingFixture field;
        FarmingBatches& set = field.makeSet<FarmingBatches>(3);
        c.breakEffect(set);
        field.load();
        set.StartFarming();
        for (int i = 0; i < 3; ++i)
            field.work(set, i);
        field.frames(1);
        EXPECT_EQ(field.label(), "100%");
        EXPECT_EQ(field.marks.size(), 1u) << "the set completed";
        // Three batches were worked but one line is expected, unlike the missing sounds, which are
        // reported at each contact.
        ASSERT_EQ(field.log.errors.size(), 1u);
        EXPECT_NE(field.log.errors[0].find(c.field), std::string::npos) << field.log.errors[0];
    }
}

}  // namespace
}  // namespace activities_test
