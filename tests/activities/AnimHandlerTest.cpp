/*
 * Plays a small cut-scene through AnimHandler and reads the order of its steps from the marks they
 * leave. StartAnim plays step 0 and each DoAnimWork the next one, while skipping and a
 * switched-off cut-scene play lists of their own. Marks appear a frame after the call, so the
 * tests run frames before they look.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/AnimHandler.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

// A cut-scene of three steps marking 1, 2 and 3; its skip list marks 90 and its switched-off
// list marks 80.
struct AnimHandlerTest : SceneFixture, ::testing::Test {
    // Enabled is left at its default, which is off: tests that want the real steps switch it on
    // before load().
    AnimHandlerTest() {
        cutScene.ParentObject = content;
        cutScene.EnabledTasks =
            GameplayEvents{event(0, {mark(1)}), event(0, {mark(2)}), event(0, {mark(3)})};
        cutScene.OnSkipTasks = marking(90);
        cutScene.OnDisabledTasks = marking(80);
    }

    void doAnimWork() { bindAction(player, "DoAnimWork").invoke(); }
    void skipAnim() { bindAction(player, "SkipAnim").invoke(); }

    AnimHandler& player = object("Cutscenes").addComponent<AnimHandler>();
    engine::Object& content = object("CutsceneContent", false);
    Anim& cutScene = object("Cutscene").addComponent<Anim>();
};

TEST_F(AnimHandlerTest, PlaysOneStepPerCallAndNothingPastTheLast) {
    cutScene.Enabled = true;
    load();
    player.StartAnim(cutScene);
    EXPECT_TRUE(content.activeSelf());
    const auto started = frame();
    frames(1);
    EXPECT_EQ(marks, (std::vector<Mark>{{started + 1, 1}})) << "step 0 acts on the next frame";

    // Two steps remain after step 0, so the third and fourth calls must add no marks.
    for (int call = 0; call < 4; ++call) {
        doAnimWork();
        frames(1);
    }
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3}));
}

TEST_F(AnimHandlerTest, SkipPlaysItsListEveryTimeAndLeavesTheStepsWhereTheyAre) {
    cutScene.Enabled = true;
    load();
    player.StartAnim(cutScene);
    skipAnim();
    skipAnim();
    frames(1);
    // Step 1 follows, marking 2: neither skip moved the position on.
    doAnimWork();
    frames(1);
    EXPECT_EQ(marked(), (std::vector<int>{1, 90, 90, 2}));
}

TEST_F(AnimHandlerTest, ASwitchedOffCutScenePlaysItsStandInAndLeavesItsContentAlone) {
    load();
    bindAction(player, "StartAnim", referenceArgument(cutScene)).invoke();
    frames(2);
    EXPECT_FALSE(content.activeSelf());
    EXPECT_EQ(marked(), (std::vector<int>{80}));
}

TEST_F(AnimHandlerTest, StepsWithNoGameManagerToPlayThemAreUsedUpAllTheSame) {
    cutScene.Enabled = true;
    managerObject.setActive(false);
    load();
    // The test means something only if no manager is there to play the first two steps.
    ASSERT_EQ(GameManager::Instance(), nullptr);
    player.StartAnim(cutScene);
    doAnimWork();
    managerObject.setActive(true);
    // StartAnim and the first call used up steps 0 and 1, so this one plays step 2, which marks 3.
    doAnimWork();
    frames(2);
    EXPECT_EQ(marked(), (std::vector<int>{3})) << "steps 0 and 1 went by unplayed";
}

TEST_F(AnimHandlerTest, BeforeAnyCutSceneStepsAndSkipsDoNothing) {
    load();
    doAnimWork();
    skipAnim();
    frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace activities_test
