#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdmobManager.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/action_list.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"
#include "support/log_capture.hpp"
#include "ui/LoadingHandler.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"
#include "ui/UIHandler.hpp"

namespace ui_test {

// An authored call of `operation` on `target`, bound the way the scene loader binds it; invoking
// it turns an authoring error into one error line, as content does.
engine::Action bindAction(engine::Component& target, const char* operation,
                          engine::ActionArgument argument = {});
engine::ActionArgument intArgument(int value);
engine::ActionArgument textArgument(std::string value);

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
    ScreenFixture();
    ~ScreenFixture();

    void load() {
        world.activateScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.runFrame();
    }
    engine::Object& object(std::string name, bool active = true);
    engine::Object& child(engine::Object& parent, std::string name, bool active = true);
    // The name of the scene the scene manager last activated, or "" before any.
    std::string activeSceneName() const;

    testing_support::LogCapture log;
    engine::MemoryPrefStore store;
    engine::PrefStore* previousStore;
    ContentFolder content;
    engine::World world{std::make_unique<engine::VirtualClock>(0.25)};
    engine::SceneManager scenes{world, content.path()};
    engine::Scene& scene = world.createScene("Gameplay");
};

// The sound manager with a clip of its own in every slot, so a test can tell which one plays.
struct SoundRig {
    explicit SoundRig(engine::Object& object);

    engine::AudioClip mainMusic{60}, gameplay{60}, button{1}, coin{1}, batch{1}, milk{1}, axe{1},
        complete{5}, fail{5};
    SoundHandler& handler;
    engine::AudioSource& music;
    engine::AudioSource& effects;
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
