/*
 * Checks three small menu components: the exit dialog opened by the back key, the one that keeps
 * the screen on, and the one that adapts canvas scalers to the screen shape. Each test places its
 * objects in a Screen, calls load() to start them and then reads the result. The back key is
 * global state shared between tests, so Screen resets it at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/TimeHandler.hpp"
#include "menus/ExitDialog.hpp"
#include "menus/NeverSleepInvoker.hpp"
#include "menus/ScreenResolutionHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/input/back_key.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "support/fresh_prefs.hpp"
#include "support/sound_rig.hpp"
#include "support/virtual_world.hpp"

namespace {

struct Screen {
    Screen() { engine::backKey() = {}; }
    ~Screen() { engine::backKey() = {}; }
    engine::Object& object(const std::string& name) { return world.createObject(name, scene); }
    // Components have to be placed before this call: activating the scene and running one frame is
    // what starts them.
    void load() {
        world.activateScene(scene);
        world.frames(1);
    }

    // Declared before the world, so the preferences are fresh when it is built and still in place
    // when it is destroyed. The scene comes last because the world makes it.
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("MainMenu");
};

TEST(ExitDialog, HoldingTheBackKeyOpensTheDialogOnceWithTheClick) {
    Screen s;
    testing_support::SoundRig sound{s.object("Sound")};
    TimeHandler& timer = s.object("Timer").addComponent<TimeHandler>();
    ExitDialog& exit = s.object("Exit").addComponent<ExitDialog>();
    exit.Dialog = s.object("Dialog");
    exit.Dialog->setActive(false);
    s.load();
    timer.ToggleTime(true);

    engine::backKey().setHeld(true);
    s.world.frames(1);
    EXPECT_TRUE(exit.Dialog->activeSelf());
    EXPECT_TRUE(sound.effects.isPlaying());
    EXPECT_EQ(sound.effects.clip(), sound.handler.ButtonClick.get());

    // Silenced so that a second click would be noticed. The key is then released for a frame and
    // held again, which makes a new press.
    sound.effects.stop();
    engine::backKey().setHeld(false);
    s.world.frames(1);
    engine::backKey().setHeld(true);
    s.world.frames(2);
    EXPECT_FALSE(sound.effects.isPlaying()) << "while it is open the key does nothing";

    exit.YesBtn();
    EXPECT_TRUE(s.world.app().quitRequested());
}

TEST(ExitDialog, APressTheScreenBeforeActedOnDoesNotOpenIt) {
    Screen s;
    ExitDialog& exit = s.object("Exit").addComponent<ExitDialog>();
    exit.Dialog = s.object("Dialog");
    exit.Dialog->setActive(false);
    // The key stays held through the three frames below, but its press has been taken, so holding
    // alone may not open the dialog.
    engine::backKey().setHeld(true);
    engine::backKey().takePress();  // level selection's back button, which led here
    s.load();
    s.world.frames(3);
    EXPECT_FALSE(exit.Dialog->activeSelf());
}

TEST(ExitDialog, WorksWithoutSoundOrTimer) {
    Screen s;
    ExitDialog& exit = s.object("Exit").addComponent<ExitDialog>();
    exit.Dialog = s.object("Dialog");
    exit.Dialog->setActive(false);
    s.load();
    engine::backKey().setHeld(true);
    s.world.frames(1);
    EXPECT_TRUE(exit.Dialog->activeSelf());
}

TEST(NeverSleepInvoker, KeepsTheScreenOnFromStartUp) {
    Screen s;
    s.object("Awake").addComponent<NeverSleepInvoker>();
    EXPECT_NE(s.world.app().sleepTimeout(), engine::App::kNeverSleep);
    s.load();
    EXPECT_EQ(s.world.app().sleepTimeout(), engine::App::kNeverSleep);
}

TEST(ScreenResolutionHandler, WideScreensMatchTheHeightOfEveryCanvasWithAScaler) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is 2.22, 2.0, 1.78, 1.7 and 1.33: the first gives 1, the next two 0.8, and
    // the last two keep the starting 0.3, so the lower limit lies between 1.7 and 1.78.
    for (const Case& c : {Case{2400, 1080, 1}, Case{2000, 1000, 0.8f}, Case{1920, 1080, 0.8f},
                          Case{1700, 1000, 0.3f}, Case{1280, 960, 0.3f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen s;
        s.world.app().setScreenSize({c.width, c.height});
        engine::Object& shown = s.object("Shown");
        shown.addComponent<engine::Canvas>();
        auto& shownScaler = shown.addComponent<engine::CanvasScaler>();
        engine::Object& hidden = s.object("Hidden");
        hidden.addComponent<engine::Canvas>();
        auto& hiddenScaler = hidden.addComponent<engine::CanvasScaler>();
        hidden.setActive(false);
        auto& loose = s.object("NoCanvas").addComponent<engine::CanvasScaler>();
        // A known start value, which is also what the scaler without a canvas must still have at
        // the end.
        for (engine::CanvasScaler* scaler : {&shownScaler, &hiddenScaler, &loose})
            scaler->matchWidthOrHeight = 0.3f;
        s.object("Resolution").addComponent<ScreenResolutionHandler>();
        s.load();
        EXPECT_FLOAT_EQ(shownScaler.matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(hiddenScaler.matchWidthOrHeight, c.match) << "inactive canvases too";
        EXPECT_FLOAT_EQ(loose.matchWidthOrHeight, 0.3f) << "a scaler without a canvas";
    }
}

}  // namespace
