/*
 * Checks which overlay a fade reason shows and which event list plays once the screen is covered.
 * ShowFade picks the reason and its overlay, and DoFadeWork later plays the list for that reason.
 * Both are invoked by name through bound actions, so renaming either method affects these tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/FadeHandler.hpp"
#include "ui/UIHandler.hpp"

namespace activities_test {
namespace {

// Each reason's list marks the reason's number.
struct FadeScene : SceneFixture {
    FadeScene() {
        hud.HUDCanvas = object("HUDCanvas");
        hud.TaskFade = taskFade;
        hud.GameStartFade = gameStartFade;
        fades.GameStartEvents = marking(0);
        fades.TaskEvents = marking(1);
        fades.AnimEvents = marking(2);
        fades.CompleteEvents = marking(3);
        fades.FailEvents = marking(4);
        fades.RespawnEvents = marking(5);
    }

    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    engine::Object& taskFade = object("TaskFade", false);
    engine::Object& gameStartFade = object("GameStartFade", false);
    FadeHandler& fades = object("Fades").addComponent<FadeHandler>();
};

TEST(FadeHandler, StartUpShowsTheGameStartFade) {
    FadeScene scene;
    scene.load();
    EXPECT_TRUE(scene.gameStartFade.activeSelf());
    EXPECT_FALSE(scene.taskFade.activeSelf());
    // No reason was requested here: start-up itself must have chosen reason 0 for this call to
    // play the game-start list.
    bindAction(scene.fades, "DoFadeWork").invoke();
    scene.frames(1);
    EXPECT_EQ(scene.marked(), std::vector<int>{0});
}

TEST(FadeHandler, EachReasonShowsItsOverlayAndCoveredPlaysItsList) {
    struct Case {
        int reason;
        bool gameStartFade, taskFade;
        std::vector<int> played;
    };
    // Reason 0 alone uses the game-start overlay and 1 to 5 share the task overlay. For 6 and -1
    // nothing may play, so an unknown reason must also replace the 0 left from start-up; otherwise
    // mark 0 would appear.
    const Case cases[] = {
        {0, true, false, {0}}, {1, false, true, {1}}, {2, false, true, {2}}, {3, false, true, {3}},
        {4, false, true, {4}}, {5, false, true, {5}}, {6, false, false, {}}, {-1, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        FadeScene scene;
        scene.load();
        // Left on, this overlay would spoil the checks for every reason but 0.
        scene.gameStartFade.setActive(false);  // the start-up fade has played and gone

        bindAction(scene.fades, "ShowFade", intArgument(c.reason)).invoke();
        EXPECT_EQ(scene.gameStartFade.activeSelf(), c.gameStartFade);
        EXPECT_EQ(scene.taskFade.activeSelf(), c.taskFade);
        bindAction(scene.fades, "DoFadeWork").invoke();
        scene.frames(1);
        EXPECT_EQ(scene.marked(), c.played);
        EXPECT_TRUE(scene.log.errors.empty());
    }
}

}  // namespace
}  // namespace activities_test
