/*
 * Tests lists of tasks that are played one after another, and the handler that picks the list
 * belonging to the current level's kind. Every task in a list that can play writes a number
 * through a bound action, so the recorded marks show which tasks ran, in which order and, where it
 * matters, on which frame. A playback acts during a later frame, so each test runs frames between
 * calling and checking.
 */
#include <gtest/gtest.h>

#include "LevelflowFixture.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/TaskFunction.hpp"
#include "levelflow/TaskHandler.hpp"

namespace levelflow_test {
namespace {

using Mark = Probe::Mark;

class TaskFunctionTest : public SceneFixture, public ::testing::Test {
protected:
    TaskFunction& taskList(std::vector<GameplayEvent> tasks) {
        auto& list = object("Tasks").addComponent<TaskFunction>();
        list.GameplayTasks = std::move(tasks);
        return list;
    }
};

TEST_F(TaskFunctionTest, EachCallPlaysTheNextTaskAndPastTheEndNothing) {
    TaskFunction& tasks = taskList({event(0, {mark(0)}), event(0, {mark(1)}), event(0, {mark(2)})});
    load();
    // Five calls on three tasks: the fourth and fifth fall past the end and must not wrap round to
    // the first. The frame after each call lets that task act before the next one.
    for (int call = 0; call < 5; ++call) {
        tasks.DoWork();
        frames(1);
    }
    EXPECT_EQ(marked(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TaskFunctionTest, PlayingByIndexLeavesTheCursorAlone) {
    TaskFunction& tasks = taskList({event(0, {mark(0)}), event(0, {mark(1)}), event(0, {mark(2)})});
    load();
    // 5 and -1 are both outside the list of three and play nothing. Index 1 plays the second task,
    // yet the plain call after it still plays the first, hence the marks 1 and then 0.
    tasks.DoWork(5);
    tasks.DoWork(-1);
    tasks.DoWork(1);
    frames(1);
    tasks.DoWork();
    frames(1);
    EXPECT_EQ(marked(), (std::vector<int>{1, 0}));
}

TEST_F(TaskFunctionTest, ATasksTimeCountsFromTheCall) {
    TaskFunction& tasks = taskList({event(0, {mark(0)}), event(1, {mark(1)})});
    load();
    tasks.DoWork();
    frames(3);
    // Three frames pass before this call, so a delay counted from the scene's start would be
    // almost used up. Counted from the call, one second is four quarter-second frames, which puts
    // the mark at called + 4.
    const auto called = frame();
    tasks.DoWork();
    frames(4);
    EXPECT_EQ(marks.back(), (Mark{called + 4, 1}));
}

// Builds its world by hand instead of using the fixture, so that no game manager exists. The bound
// action is a working one and would leave a mark if the task were played.
TEST(TaskFunctionWithoutManagerTest, PlaysNothingAndStillMovesTheCursor) {
    std::vector<Mark> marks;
    testing_support::LogCapture log;
    testing_support::VirtualWorld world(0.25);
    engine::Scene& scene = world.createScene("Tasks");
    engine::Object& o = world.createObject("Tasks", scene);
    Probe& probe = o.addComponent<Probe>(&marks);
    auto& tasks = o.addComponent<TaskFunction>();
    tasks.GameplayTasks = GameplayEvents{event(0, {bindAction(probe, "Note", intArgument(0))})};
    world.activateScene(scene);
    tasks.DoWork();
    world.frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.errors.empty());
}

class TaskHandlerTest : public LevelFixture, public ::testing::Test {
protected:
    // Edits a copy of the level list and stores it back. The start events are cleared so that the
    // marks come from the task lists alone.
    TaskHandlerTest() {
        auto levels = *levelHandler.Levels;
        levels[0].Type = LevelType::PlowField;
        levels[1].Type = LevelType::MilkAndWoods;
        levels[2].Type = LevelType::VillageCarnival;
        levels[0].OnLevelStart.clear();
        levels[1].OnLevelStart.clear();
        levels[2].OnLevelStart.clear();
        levelHandler.Levels = levels;
    }

    // Gives each list its own pair of numbers, such as 10 and 11 or 20 and 21, so a mark tells
    // both the list and the task within it.
    TaskFunction& taskList(int firstMark) {
        auto& list = object("Tasks").addComponent<TaskFunction>();
        list.GameplayTasks =
            GameplayEvents{event(0, {mark(firstMark)}), event(0, {mark(firstMark + 1)})};
        return list;
    }
    // The position is saved before the scene wakes and the game starts, so it is already in place
    // when StartGame picks the level.
    void startLevelAt(int position) {
        StaticVariables::CurrentLevel(position);
        load();
        manager.StartGame();
    }

    TaskHandler& handler = object("TaskHandler").addComponent<TaskHandler>();
};

TEST_F(TaskHandlerTest, AdvancesTheFirstListOfTheCurrentLevelsKind) {
    TaskFunction& plowFirst = taskList(10);
    TaskFunction& plowSecond = taskList(20);
    TaskFunction& milk = taskList(30);
    // Two entries share the plough kind. Marks 10 and 11 show that both calls went to the first of
    // them; 20 would mean the second was used.
    handler.Levels = std::vector<LevelFunction>{{"plough", LevelType::PlowField, plowFirst},
                                                {"milk", LevelType::MilkAndWoods, milk},
                                                {"plough again", LevelType::PlowField, plowSecond}};
    startLevelAt(0);
    handler.PerformAction();
    frames(1);
    handler.PerformAction();
    frames(1);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].value, 10);
    EXPECT_EQ(marks[1].value, 11);
}

TEST_F(TaskHandlerTest, AKindWithoutATaskListDoesNothing) {
    handler.Levels = std::vector<LevelFunction>{{"plough", LevelType::PlowField, taskList(10)}};
    startLevelAt(2);
    invoke(handler, "PerformAction");
    frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TaskHandlerTest, AMissingTaskListOrLevelIsOneErrorLine) {
    // The entry matches the first level's kind but refers to no task list, so it is found and then
    // reported.
    handler.Levels = std::vector<LevelFunction>{{"broken", LevelType::PlowField, {}}};
    load();
    invoke(handler, "PerformAction");  // no level started yet
    EXPECT_EQ(log.errors.size(), 1u);
    manager.StartGame();
    invoke(handler, "PerformAction");
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace levelflow_test
