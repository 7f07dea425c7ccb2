#pragma once
// The game's own scenes on a virtual clock of 60 frames a second, started from the first scene
// of the build list as a player meets them, with the helpers a test needs to look at them and
// to play them through a player's taps and the player's body reaching the goals.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "levelflow/Controller.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/hudnav/hud_marker.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/on_screen.hpp"
#include "support/run_until.hpp"
#include "support/virtual_world.hpp"
#include "ui/LoadingHandler.hpp"

namespace testing_support {

class FarmScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // The first scene creates the managers that outlive scenes; from its consent screen the
    // farm is loaded through the loading screen, as level selection does, and the selected
    // level runs. (The menus on the way are the front door's tests.)
    void startFromTheSplash() {
        scenes.loadScene("Splash");
        frames(2);
        ASSERT_NE(LoadingHandler::Instance(), nullptr) << "the splash makes the loading screen";
        LoadingHandler::Instance()->ShowLoading("Gameplay");
        runUntil([&] { return atCurrentLevel(); }, 600, "the farm's level to start");
    }

    // As above, with ads initialised first as the consent screen does, so the farm's start-up
    // puts the banner up and the panels' ads show as they do for a player.
    void startWithAdsFromTheSplash() {
        scenes.loadScene("Splash");
        frames(2);
        ASSERT_NE(AdmobManager::Instance(), nullptr) << "the splash makes the ad manager";
        AdmobManager::Instance()->InitializeAdmob();
        frames(30);
        LoadingHandler::Instance()->ShowLoading("Gameplay");
        runUntil([&] { return atCurrentLevel(); }, 600, "the farm's level to start");
    }

    // From the main menu to the farm the way a player goes: the daily reward closed if it is
    // up, play, the career, the farmer and the tractor kept, and start on the level selection.
    void playFromTheMenu() {
        frames(90);  // the daily reward comes a second after the menu
        if (shown("DailyBonus/RewardCanvas"))
            tap("DailyBonus/RewardCanvas/Card/CloseButton");
        tap("Menu/MainPanel/TitleScreen/PlayButton");
        tap("Menu/MainPanel/ModeSelection/Career/CareerButton");
        for (const char* screen : {"CharacterSelection", "VehicleSelection"}) {
            runUntil([&] { return scenes.activeScene()->name() == screen; }, 60, screen);
            frames(2);
            tap("Canvas/Card/SelectButton");  // the farmer and the tractor chosen before
        }
        runUntil([&] { return shown("Screen/StartButton"); }, 600, "the level selection");
        tap("Screen/StartButton");
    }

    std::vector<engine::Object*> roots() { return testing_support::screenRoots(world, scenes); }
    engine::Object* find(const std::string& path) {
        std::string why;
        return engine::findByPath(path, roots(), nullptr, why);
    }
    engine::Object& object(const std::string& path) {
        engine::Object* found = find(path);
        if (!found)
            throw std::runtime_error("no object " + path);
        return *found;
    }
    bool shown(const std::string& path) {
        const engine::Object* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }

    void frames(int n) { world.frames(n); }
    // Runs frames until `done`; false (with a failure naming `what`) when it never happens.
    bool runUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        return testing_support::runFramesUntil(world, done, maxFrames, what);
    }
    // The gameplay scene is up, past its loading screen, and the level's first task has begun.
    bool atCurrentLevel() {
        return scenes.activeScene() && scenes.activeScene()->name() == "Gameplay" &&
               (shown("HUD/HUDCanvas/Progress") || shown("HUD/HUDCanvas/Goal")) &&
               !shown("PersistentManagers/LoadingCanvas/LoadingScreen");
    }

    // A finger down and up on the middle of a widget, as the player taps it.
    void tap(const std::string& path) {
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        const engine::Rect rect = world.ui().placeOf(object(path)).rect;
        const engine::Vec2 middle{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
        world.ui().pointer().press(0, middle);
        world.runFrame();
        world.ui().pointer().release(0, middle);
        world.runFrame();
    }

    // Whom the player moves now: the vehicle while driving, the farmer on foot.
    engine::Object& body() {
        GameManager* manager = GameManager::Instance();
        const Controller* controller = manager ? manager->PlayerController.get() : nullptr;
        const bool walking =
            controller && controller->ControllerType == ControllerType::ThirdPerson;
        return object(walking ? "Farmer" : "Tractor");
    }

    // Plays the level the way its markers lead: dismisses the objective, reads each line of a
    // conversation to its end, and takes the player's body to the goal marker shown, until the
    // complete panel comes. Each goal reached is handed to `reached` with its path-free name.
    // False, with a failure, when nothing leads on for `patienceFrames`.
    // `read`, when given, hears each line of a conversation (speaker, line) as it is tapped on.
    using Reader = std::function<void(const std::string&, const std::string&)>;
    bool followTheMarkers(const std::function<void(const std::string&)>& reached = {},
                          int patienceFrames = 600, const Reader& read = {}) {
        const char* buttons[] = {"HUD/Panels/ObjectivePanel/Card/OkButton",
                                 "HUD/Panels/ChatPanel/Card/ContinueButton"};
        int waited = 0;
        engine::Handle lastGoal;
        int sameGoal = 0;
        while (!shown("HUD/Panels/CompletePanel")) {
            bool acted = false;
            for (const char* button : buttons)
                if (shown(button)) {
                    if (read && button == buttons[1])
                        read(text("HUD/Panels/ChatPanel/Card/Speaker"),
                             text("HUD/Panels/ChatPanel/Card/Text"));
                    tap(button);
                    acted = true;
                }
            const engine::HudMarker* marker = engine::HudMarker::activeMarker(world);
            // Nobody sees a goal through a fade or walks off in the middle of a conversation.
            if (!acted && marker && !shown("HUD/Panels/ChatPanel") &&
                !shown("HUD/Fades/TaskFade")) {
                const std::string name = marker->object().name();
                sameGoal = marker->object().handle() == lastGoal ? sameGoal + 1 : 0;
                lastGoal = marker->object().handle();
                if (sameGoal >= 3) {
                    ADD_FAILURE() << "the goal " << name << " does not react to the player";
                    return false;
                }
                engine::Object& player = body();
                const engine::Vec3 goal = marker->position();
                player.transform().setPosition({goal.x, 0, goal.z});
                frames(3);  // the zone sees the player, its events act
                if (reached)
                    reached(name);
                acted = true;
            }
            if (acted) {
                waited = 0;
                continue;
            }
            if (++waited > patienceFrames) {
                ADD_FAILURE() << "nothing to do for " << patienceFrames << " frames";
                return false;
            }
            world.runFrame();
        }
        return true;
    }

    LogCapture log;
    FreshPrefs prefs;
    VirtualWorld world{kFrame};
    engine::SceneManager scenes{world, FARM_CONTENT_DIR};
};

}  // namespace testing_support
