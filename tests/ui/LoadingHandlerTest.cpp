/*
 * Checks the two ways of changing scene behind a loading panel. In the plain way, showing the
 * panel only remembers a scene name and a separate call loads it; in the asynchronous way the load
 * starts at once, the bar follows its progress and the new scene is held back for a while at 90%.
 * Each test wakes a screen with a loading rig in it, makes its calls, then steps frames and
 * compares the panel, the bar and the active scene's name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "UiFixture.hpp"

namespace ui_test {
namespace {

// The rig is built from the fixture itself. That works because a base class is fully constructed
// before the members of the derived struct.
struct LoadingScreen : ScreenFixture {
    LoadingRig rig{*this};
};

TEST(LoadingHandler, ShowLoadingStopsTheMusicShowsThePanelAndRemembersTheLastScene) {
    LoadingScreen screen;
    SoundRig sound(screen.object("Sound"));
    screen.load();
    // The music is started first so that finding it silent further down is the work of
    // ShowLoading.
    sound.handler.PlayMusic(Music::MainMenu);

    // Two calls in a row: the second name replaces the first, so the later LoadScene opens
    // "LevelSelection" and not "Gameplay".
    screen.rig.handler.ShowLoading("Gameplay");
    screen.rig.handler.ShowLoading("LevelSelection");
    EXPECT_TRUE(screen.rig.panel.activeSelf());
    EXPECT_TRUE(screen.rig.barAnimation.enabled()) << "the panel's content drives the change";
    EXPECT_FALSE(sound.music.isPlaying());
    screen.frames(3);
    EXPECT_EQ(screen.activeSceneName(), "") << "showing the panel loads nothing";

    // Called by its bound name, the way a scene's click list or animation event would reach it.
    bindAction(screen.rig.handler, "LoadScene").invoke();
    screen.frames(1);
    EXPECT_EQ(screen.activeSceneName(), "LevelSelection");
    EXPECT_TRUE(screen.rig.panel.activeInHierarchy()) << "the receiving screen hides it";
    EXPECT_EQ(LoadingHandler::Instance(), &screen.rig.handler);
}

TEST(LoadingHandler, LoadSceneBeforeAnyShowLoadingLoadsTheMainMenu) {
    LoadingScreen screen;
    screen.load();
    // No name has been remembered at this point, so LoadScene falls back on "MainMenu".
    screen.rig.handler.LoadScene();
    screen.frames(1);
    EXPECT_EQ(screen.activeSceneName(), "MainMenu");
}

TEST(LoadingHandler, AHandlerOfALaterSceneStaysUnregisteredAndTheFirstServesEveryCall) {
    LoadingScreen screen;
    // The scene file is written before anything loads it, and it holds a complete second handler
    // with its own panel and bar.
    std::ofstream(screen.content.path() / "scenes" / "MainMenu.scene.json") << R"({"objects": [
        {"name": "LateLoading",
         "components": [{"type": "LoadingHandler", "LoadingScreen": "@LateLoading/Panel",
                         "Fill": "@LateLoading/Panel/Bar:Slider"}],
         "children": [{"name": "Panel", "active": false, "children": [{"name": "Bar",
             "components": [{"type": "Slider"}, {"type": "Animator", "enabled": false}]}]}]}]})";
    screen.load();
    screen.rig.handler.LoadScene();
    screen.frames(2);
    ASSERT_EQ(screen.activeSceneName(), "MainMenu");
    std::vector<LoadingHandler*> handlers;
    screen.world.findObjectsOfType(handlers, true);
    ASSERT_EQ(handlers.size(), 2u);
    // The order in which the search returns the two handlers is not relied on: whichever is not
    // the rig's own is the late one.
    LoadingHandler& late = *handlers[handlers[0] == &screen.rig.handler ? 1 : 0];
    EXPECT_EQ(LoadingHandler::Instance(), &screen.rig.handler);

    // The call goes through Instance, so it opens the first handler's panel and leaves the late
    // one's closed.
    LoadingHandler::Instance()->ShowLoading("Gameplay");
    EXPECT_TRUE(screen.rig.panel.activeSelf());
    EXPECT_FALSE(late.LoadingScreen->activeSelf());
    screen.rig.handler.LoadScene();
    screen.frames(1);
    EXPECT_EQ(screen.activeSceneName(), "Gameplay");
    EXPECT_EQ(late.object().scene(), &screen.world.persistentScene()) << "it survives all the same";
    EXPECT_TRUE(screen.log.errors.empty());
}

TEST(LoadingHandler, TheBarFollowsTheLoadAndTheSceneComesInOneSecondAfter90Percent) {
    LoadingScreen screen;
    // Held as a Ref because it reads as false once its object is destroyed, which is how the end
    // of the test sees that the old scene is gone.
    const engine::Ref<engine::Object> oldSceneObject = screen.object("Barn");
    screen.load();
    bindAction(screen.rig.handler, "ShowLoadingAsync", textArgument("Gameplay")).invoke();
    EXPECT_TRUE(screen.rig.panel.activeSelf());
    EXPECT_FALSE(screen.rig.barAnimation.enabled()) << "this load drives the bar itself";

    // Quarter-second frames: the load reads, builds and fills one stage per frame, reaching 90%
    // on the fourth; one second (four frames) later the new scene is let in, with the bar still
    // at 90%, and the bar reads full on the frame after that.
    struct Frame {
        float bar;
        const char* scene;
    };
    const std::vector<Frame> expected = {
        {0.0f, ""}, {0.3f, ""}, {0.6f, ""},         {0.9f, ""},         {0.9f, ""},
        {0.9f, ""}, {0.9f, ""}, {0.9f, "Gameplay"}, {1.0f, "Gameplay"}, {1.0f, "Gameplay"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        screen.frames(1);
        SCOPED_TRACE("frame " + std::to_string(i + 1) + " after the call");
        EXPECT_FLOAT_EQ(screen.rig.bar.value(), expected[i].bar);
        EXPECT_EQ(screen.activeSceneName(), expected[i].scene);
    }
    EXPECT_FALSE(oldSceneObject) << "the old scene was replaced";
    EXPECT_TRUE(screen.rig.panel.activeInHierarchy());
    EXPECT_TRUE(screen.log.errors.empty());
}

// Another load held back ahead of ours keeps ours at 0%: the bar stays there and the new scene
// is not let in, however long it waits; once the way is clear the bar follows on.
TEST(LoadingHandler, ALoadBelow90PercentKeepsTheBarAtItsProgressAndHoldsTheScene) {
    LoadingScreen screen;
    screen.load();
    const std::shared_ptr<engine::AsyncLoad> ahead = screen.scenes.loadSceneAsync("LevelSelection");
    ahead->setAllowActivation(false);
    screen.rig.handler.ShowLoadingAsync("MainMenu");
    // Twenty quarter-second frames are five seconds, far more than the one-second hold, so it is
    // the progress and not the clock that keeps the scene out.
    for (int frame = 0; frame < 20; ++frame) {
        screen.frames(1);
        EXPECT_FLOAT_EQ(screen.rig.bar.value(), 0);
    }
    EXPECT_EQ(screen.activeSceneName(), "");

    ahead->setAllowActivation(true);
    // From here the frames match the test above: this is frame 1, the bar reads 0.6 on frame 3,
    // still 0.9 on frame 7, and on frame 9 it is full with the new scene in.
    screen.frames(1);
    EXPECT_EQ(screen.activeSceneName(), "LevelSelection");
    screen.frames(2);
    EXPECT_FLOAT_EQ(screen.rig.bar.value(), 0.6f) << "polled every frame";
    screen.frames(4);
    EXPECT_FLOAT_EQ(screen.rig.bar.value(), 0.9f);
    EXPECT_EQ(screen.activeSceneName(), "LevelSelection") << "held a second at 90%";
    screen.frames(2);
    EXPECT_EQ(screen.activeSceneName(), "MainMenu");
    EXPECT_FLOAT_EQ(screen.rig.bar.value(), 1);
    EXPECT_TRUE(screen.log.errors.empty());
}

TEST(LoadingHandler, AnUnknownSceneIsReportedAndTheBarStops) {
    LoadingScreen screen;
    screen.load();
    screen.rig.handler.ShowLoadingAsync("Barn");
    screen.frames(10);
    // Ten frames pass but there is one error line, so the failure is reported once and not on each
    // frame. The panel stays open with its bar at 0.
    EXPECT_EQ(screen.log.errors.size(), 1u);
    EXPECT_FLOAT_EQ(screen.rig.bar.value(), 0);
    EXPECT_EQ(screen.activeSceneName(), "");
    EXPECT_TRUE(screen.rig.panel.activeSelf());
}

}  // namespace
}  // namespace ui_test
