#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "ads/AdmobManager.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"
#include "support/action_arguments.hpp"
#include "support/bind_action.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/sound_rig.hpp"
#include "support/top_bar_rig.hpp"
#include "support/virtual_world.hpp"

namespace menus_test {

using testing_support::bindAction;
using testing_support::boolArgument;
using testing_support::intArgument;

// Which of the persistent managers a menu screen finds.
struct Managers {
    bool topBar = true;
    bool sound = true;
};

// A menu screen at 60 frames a second on a fresh install, with the ad facade and the persistent
// managers asked for.
struct MenuScreen {
    explicit MenuScreen(Managers with = {}) {
        if (with.topBar)
            bar.emplace(object("TopBar"));
        if (with.sound)
            sound.emplace(object("Sound"));
    }
    engine::Object& object(const char* name, bool active = true) {
        engine::Object& o = world.createObject(name, scene);
        o.setActive(active);
        return o;
    }
    engine::Object& child(engine::Object& parent, const char* name, bool active = true) {
        engine::Object& o = world.createObject(name, parent);
        o.setActive(active);
        return o;
    }
    void load() {
        world.activateScene(scene);
        world.frames(1);
    }
    // One coin sound played, not looped, since the effect source was last stopped.
    bool coinSounded() const { return sound->coinPlayedOnce(); }

    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{1.0 / 60.0};
    engine::Scene& scene = world.createScene("Menu");
    AdmobManager& ads = object("Ads").addComponent<AdmobManager>();
    std::optional<testing_support::TopBarRig> bar;
    std::optional<testing_support::SoundRig> sound;
};

}  // namespace menus_test
