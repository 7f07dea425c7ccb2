#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/registry.hpp"
#include "platform/kernel/recorder.hpp"
#include "platform/prefs.hpp"
#include "support/log_capture.hpp"

namespace levelflow_test {

// Notes the frame in which each of its marks was made, in one journal shared by all probes.
class Probe : public engine::ComponentOf<Probe> {
public:
    struct Mark {
        std::uint64_t frame;
        int value;
        friend bool operator==(const Mark&, const Mark&) = default;
    };

    explicit Probe(std::vector<Mark>* journal = nullptr) : journal_(journal) {}
    const char* typeName() const override { return "LevelflowProbe"; }

    void Note(int value) { journal_->push_back({world().time().frameCount, value}); }

    static void describe(engine::TypeBuilder<Probe>& t) { t.op<&Probe::Note>("Note"); }

private:
    std::vector<Mark>* journal_;
};

// An authored call of `operation` on `target`, as the scene loader would bind it.
inline engine::Action bindAction(engine::Entity& target, const engine::TypeInfo& type,
                                 const char* operation, engine::ActionArgument argument = {}) {
    const engine::Operation* op = engine::Registry::get().findOperation(type, operation);
    EXPECT_NE(op, nullptr) << type.name << "." << operation << " is not registered";
    return engine::Action(target.handle(), op ? op->fn : nullptr, std::move(argument), operation);
}

inline engine::Action bindAction(engine::Component& target, const char* operation,
                                 engine::ActionArgument argument = {}) {
    return bindAction(target, *engine::Registry::get().typeOf(target), operation,
                      std::move(argument));
}

inline engine::ActionArgument intArgument(int value) {
    engine::ActionArgument argument;
    argument.integer = value;
    return argument;
}

inline GameplayEvent event(float time, std::vector<engine::Action> actions = {}) {
    GameplayEvent e;
    e.Time = time;
    e.DoWork = engine::ActionList(std::move(actions));
    return e;
}

// A gameplay scene on quarter-second frames, with its game manager (and the ad facade that the
// manager's start-up needs), a fresh preference store and a log capture. Tests add their
// objects, then call load(), which activates the scene and runs its first frame (start-ups).
struct SceneFixture : testing_support::WorldFixture {
    SceneFixture() : previousStore(engine::Prefs::setStore(&store)) {
        managerObject.addComponent<AdmobManager>();
        manager.env = env;
    }
    ~SceneFixture() { engine::Prefs::setStore(previousStore); }

    void load() {
        world.activateScene(scene);
        frames(1);
    }

    engine::Object& object(std::string name, bool active = true) {
        engine::Object& o = world.createObject(std::move(name), scene);
        o.setActive(active);
        return o;
    }

    Probe& probe() {
        if (!probe_)
            probe_ = &object("Probe").addComponent<Probe>(&marks);
        return *probe_;
    }
    engine::Action mark(int value) { return bindAction(probe(), "Note", intArgument(value)); }
    // Runs an operation the way bound content does: an authoring error becomes an error line.
    static void invoke(engine::Component& target, const char* operation,
                       engine::ActionArgument argument = {}) {
        bindAction(target, operation, std::move(argument)).invoke();
    }

    std::uint64_t frame() const { return world.time().frameCount; }

    testing_support::LogCapture log;
    engine::MemoryPrefStore store;
    engine::PrefStore* previousStore;
    engine::Object& env = world.createObject("Environment", scene);
    engine::Object& managerObject = world.createObject("GameManager", scene);
    GameManager& manager = managerObject.addComponent<GameManager>();
    std::vector<Probe::Mark> marks;

private:
    Probe* probe_ = nullptr;
};

}  // namespace levelflow_test

#include "levelflow/LevelHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/text.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"
#include "ui/UIHandler.hpp"

namespace levelflow_test {

// The sound manager with a clip of its own for every slot, so a test can tell which one plays.
struct SoundRig {
    explicit SoundRig(engine::Object& object)
        : handler(object.addComponent<SoundHandler>()),
          music(object.addComponent<engine::AudioSource>()),
          effects(object.addComponent<engine::AudioSource>()) {
        handler.MainSource = music;
        handler.ClipSource = effects;
        handler.MainMusic = &mainMusic;
        handler.Gameplay = &gameplay;
        handler.ButtonClick = &button;
        handler.Coin = &coin;
        handler.Batch = &batch;
        handler.Milk = &milk;
        handler.Axe = &axe;
        handler.LevelComplete = &complete;
        handler.LevelFail = &fail;
    }

    engine::AudioClip mainMusic{60}, gameplay{60}, button{1}, coin{1}, batch{1}, milk{1}, axe{1},
        complete{5}, fail{5};
    SoundHandler& handler;
    engine::AudioSource& music;
    engine::AudioSource& effects;
};

// A gameplay scene with a HUD, a level handler and `count` levels whose parent objects start
// inactive; level i pays 10 * (i + 1) coins and its start list notes 100 + i.
struct LevelFixture : SceneFixture {
    explicit LevelFixture(int count = 3, std::vector<int> order = {}) {
        hud.HUDCanvas = object("HUDCanvas");
        hud.CompletePanel = object("CompletePanel", false);
        hud.FailPanel = object("FailPanel", false);
        hud.CashText = object("CashText").addComponent<engine::Text>();
        hud.RewardText = object("RewardText").addComponent<engine::Text>();
        std::vector<LevelInfo> levels;
        for (int i = 0; i < count; ++i) {
            LevelInfo level;
            level.Name = "Level " + std::to_string(i);
            parents.push_back(&object(level.Name, false));
            level.ParentObject = *parents.back();
            level.Reward = 10 * (i + 1);
            level.OnLevelStart = {event(0, {mark(100 + i)})};
            levels.push_back(std::move(level));
        }
        if (order.empty())
            for (int i = 0; i < count; ++i)
                order.push_back(i);
        levelHandler.Levels = std::move(levels);
        levelHandler.LevelOrder = std::move(order);
    }

    SoundRig& addSound() {
        soundRig = std::make_unique<SoundRig>(object("Sound"));
        return *soundRig;
    }

    // The five rigs with their animators, `count` character types with a look on every rig, a
    // skeleton description each, and `vehicles` tractor textures.
    struct Wardrobe {
        std::vector<engine::Object*> rigs;
        std::vector<std::vector<engine::Ref<engine::Object>>> looks;  // per rig, per character
        std::vector<std::unique_ptr<engine::Avatar>> avatars;
        std::vector<std::unique_ptr<engine::Texture>> textures;
        engine::Material tractorMaterial;
    };
    Wardrobe& addWardrobe(int count, int vehicles) {
        wardrobe = std::make_unique<Wardrobe>();
        const char* rigNames[] = {"Walker", "TractorDriver", "VehicleDriver", "Harvester", "Rider"};
        for (const char* name : rigNames) {
            wardrobe->rigs.push_back(&object(name));
            wardrobe->rigs.back()->addComponent<engine::Animator>();
            wardrobe->looks.emplace_back();
            for (int c = 0; c < count; ++c)
                wardrobe->looks.back().push_back(
                    object(std::string(name) + "Look" + std::to_string(c)));
        }
        std::vector<engine::AssetRef<engine::Avatar>> avatars;
        for (int c = 0; c < count; ++c) {
            wardrobe->avatars.push_back(std::make_unique<engine::Avatar>());
            avatars.push_back(wardrobe->avatars.back().get());
        }
        std::vector<engine::AssetRef<engine::Texture>> textures;
        for (int v = 0; v < vehicles; ++v) {
            wardrobe->textures.push_back(std::make_unique<engine::Texture>());
            textures.push_back(wardrobe->textures.back().get());
        }
        auto& rigs = wardrobe->rigs;
        manager.MainPlayer = *rigs[0];
        manager.tractorPlayer = *rigs[1];
        manager.vehicleDriver = *rigs[2];
        manager.HarvesterDriver = *rigs[3];
        manager.RiderDriver = *rigs[4];
        manager.PlayerTypes = wardrobe->looks[0];
        manager.TractorDrivers = wardrobe->looks[1];
        manager.VehicleDrivers = wardrobe->looks[2];
        manager.HarvesterDrivers = wardrobe->looks[3];
        manager.Riders = wardrobe->looks[4];
        manager.PlayerTypesAvator = avatars;
        manager.TractorMaterial = &wardrobe->tractorMaterial;
        manager.TractorTextures = textures;
        return *wardrobe;
    }

    TopBarHandler& addTopBar() {
        engine::Object& bar = object("TopBar");
        TopBarHandler& handler = bar.addComponent<TopBarHandler>();
        handler.CoinBox = object("CoinBox", false);
        handler.CoinsText = object("CoinsText").addComponent<engine::Text>();
        return handler;
    }

    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    LevelHandler& levelHandler = object("LevelHandler").addComponent<LevelHandler>();
    std::vector<engine::Object*> parents;
    std::unique_ptr<SoundRig> soundRig;
    std::unique_ptr<Wardrobe> wardrobe;
};

}  // namespace levelflow_test
