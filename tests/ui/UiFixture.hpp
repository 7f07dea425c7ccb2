#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/AdmobManager.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "support/action_arguments.hpp"
#include "support/bind_action.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/sound_rig.hpp"
#include "support/virtual_world.hpp"
#include "ui/LoadingHandler.hpp"
#include "ui/TopBarHandler.hpp"
#include "ui/UIHandler.hpp"

namespace ui_test {

using testing_support::bindAction;
using testing_support::boolArgument;
using testing_support::intArgument;
using testing_support::SoundRig;
using testing_support::textArgument;

// A content folder of its own whose build list names the three scenes the HUD leads to, each
// holding one object named after it.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// A screen on quarter-second frames: the world, its scene manager, a scene named "Gameplay"
// that tests fill and then load(), a fresh preference store and a log capture.
struct ScreenFixture {
    void load() {
        world.activateScene(scene);
        frames(1);
    }
    void frames(int n) { world.frames(n); }
    engine::Object& object(std::string name, bool active = true);
    engine::Object& child(engine::Object& parent, std::string name, bool active = true);
    // The name of the scene the scene manager last activated, or "" before any.
    std::string activeSceneName() const;

    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    ContentFolder content;
    testing_support::VirtualWorld world{0.25};
    engine::SceneManager scenes{world, content.path()};
    engine::Scene& scene = world.createScene("Gameplay");
};

// The loading screen: the handler with its panel and its bar (with the bar's animation) below
// it, so all of it survives the scene change together.
struct LoadingRig {
    explicit LoadingRig(ScreenFixture& screen);

    engine::Object& root;
    LoadingHandler& handler;
    engine::Object& panel;
    engine::Slider& bar;
    engine::Animator& barAnimation;
};

// The gameplay scene as the HUD needs it: game manager, ad facade, top bar and a level handler
// with `levels` levels (level i pays 10 * (i + 1) coins and has two help entries), and a HUD
// with every widget it names.
struct HudFixture : ScreenFixture {
    explicit HudFixture(int levels = 3);

    // Loads the scene and starts the selected level, as the scene's start list does.
    void loadAndStartLevel();
    const LevelInfo& level(int index) const { return (*levelHandler.Levels)[index]; }

    engine::Object& env = object("Environment");
    engine::Object& managerObject = object("GameManager");
    AdmobManager& ads = managerObject.addComponent<AdmobManager>();
    GameManager& manager = managerObject.addComponent<GameManager>();
    LevelHandler& levelHandler = object("LevelHandler").addComponent<LevelHandler>();
    TopBarHandler& topBar = addTopBar();
    UIHandler& hud = addHud();
    SoundRig sound{object("Sound")};
    LoadingRig loading{*this};

private:
    TopBarHandler& addTopBar();
    UIHandler& addHud();
};

}  // namespace ui_test
