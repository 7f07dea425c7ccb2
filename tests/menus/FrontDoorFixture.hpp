#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ads/AdmobManager.hpp"
#include "menus/StoreHandler.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/sound_rig.hpp"
#include "support/top_bar_rig.hpp"
#include "support/virtual_world.hpp"
#include "ui/LoadingHandler.hpp"

namespace frontdoor_test {

// A content folder of its own with the game's build list; every scene holds one object named
// after it unless a test writes the file itself.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    const std::filesystem::path& path() const { return dir_; }
    void write(const std::string& file, const std::string& text) const;

private:
    std::filesystem::path dir_;
};

// Which of the managers that outlive scenes a screen finds.
struct Managers {
    bool ads = true, topBar = true, store = true, loading = true, sound = true;
};

struct StoreRig {
    explicit StoreRig(engine::Object& on);
    StoreHandler& handler;
};

struct LoadingRig {
    explicit LoadingRig(engine::Object& on);
    LoadingHandler& handler;
    engine::Object& panel;
};

// A front-door screen on quarter-second frames, with its scene manager over the content folder,
// a fresh preference store, a log capture and the managers asked for. Tests fill `scene`, then
// load().
struct Screen {
    explicit Screen(Managers with = {}, const char* sceneName = "MainMenu");

    void load() {
        world.activateScene(scene);
        frames(1);
    }
    void frames(int n) { world.frames(n); }
    engine::Object& object(const std::string& name, bool active = true);
    engine::Object& child(engine::Object& parent, const std::string& name, bool active = true);
    // The scene the scene manager last activated, or "" before any.
    std::string activeSceneName() const;

    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    ContentFolder content;
    testing_support::VirtualWorld world{0.25};
    engine::SceneManager scenes{world, content.path()};
    engine::Scene& scene;
    AdmobManager* ads = nullptr;
    std::optional<testing_support::TopBarRig> topBar;
    std::optional<StoreRig> store;
    std::optional<LoadingRig> loading;
    std::optional<testing_support::SoundRig> sound;
};

}  // namespace frontdoor_test
