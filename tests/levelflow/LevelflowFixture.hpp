/*
 * Builds the scene the level tests share: a HUD, a level handler with numbered levels and, on
 * request, sound, character looks and a top bar. The constructor wires the minimum, and the add
 * functions extend it before load() is called. Rewards, names and start marks all derive from the
 * record index, so a test can tell from a number which level acted.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levelflow/LevelHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/text.hpp"
#include "support/gameplay_scene.hpp"
#include "support/sound_rig.hpp"
#include "ui/TopBarHandler.hpp"
#include "ui/UIHandler.hpp"

namespace levelflow_test {

using testing_support::bindAction;
using testing_support::event;
using testing_support::intArgument;
using testing_support::Probe;
using testing_support::referenceArgument;
using testing_support::SoundRig;
using SceneFixture = testing_support::GameplayScene;

// A gameplay scene with a HUD, a level handler and `count` levels whose parent objects start
// inactive; level i pays 10 * (i + 1) coins and its start list notes 100 + i.
struct LevelFixture : SceneFixture {
    // The HUD and level handler are member initialisers, so both exist before this body fills
    // them. With no order given, positions follow the records; a shorter or shuffled order can be
    // passed to tell the two apart.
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
            // A delay of 0 with a mark as its only action: record 2 notes 102 when its start list
            // runs.
            level.OnLevelStart = {event(0, {mark(100 + i)})};
            levels.push_back(std::move(level));
        }
        if (order.empty())
            for (int i = 0; i < count; ++i)
                order.push_back(i);
        levelHandler.Levels = std::move(levels);
        levelHandler.LevelOrder = std::move(order);
    }

    // The fixture owns the rig, and a second call would destroy the first one, so references to it
    // last only until then.
    SoundRig& addSound() {
        soundRig = std::make_unique<SoundRig>(object("Sound"));
        return *soundRig;
    }

    // The five rigs with their animators, `count` character types with a look on every rig, a
    // skeleton description each, and `vehicles` tractor textures.
    struct Wardrobe {
        std::vector<engine::Object*> rigs;
        std::vector<std::vector<engine::Ref<engine::Object>>> looks;  // per rig, per character
        // Held through unique_ptr so that the addresses handed to the manager stay the same while
        // these vectors grow.
        std::vector<std::unique_ptr<engine::Avatar>> avatars;
        std::vector<std::unique_ptr<engine::Texture>> textures;
        engine::Material tractorMaterial;
    };
    Wardrobe& addWardrobe(int count, int vehicles) {
        wardrobe = std::make_unique<Wardrobe>();
        // The order matters: the assignments below pick rigs and looks by index, so a name moved
        // here would dress the wrong driver.
        const char* rigNames[] = {"Walker", "TractorDriver", "VehicleDriver", "Harvester", "Rider"};
        for (const char* name : rigNames) {
            wardrobe->rigs.push_back(&object(name));
            wardrobe->rigs.back()->addComponent<engine::Animator>();
            wardrobe->looks.emplace_back();
            for (int c = 0; c < count; ++c)
                wardrobe->looks.back().push_back(
                    object(std::string(name) + "Look" + std::to_string(c)));
        }
        // A parallel list of references for the manager, while the wardrobe keeps the avatars
        // themselves; index c means the same character here and in the looks of every rig.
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

    // The coin box starts hidden, so a test that finds it active knows the outcome showed it.
    TopBarHandler& addTopBar() {
        engine::Object& bar = object("TopBar");
        TopBarHandler& handler = bar.addComponent<TopBarHandler>();
        handler.CoinBox = object("CoinBox", false);
        handler.CoinsText = object("CoinsText").addComponent<engine::Text>();
        return handler;
    }

    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    LevelHandler& levelHandler = object("LevelHandler").addComponent<LevelHandler>();
    // Indexed by level record, not by position in the order: with {2, 0, 1}, position 0 activates
    // parents[2].
    std::vector<engine::Object*> parents;
    std::unique_ptr<SoundRig> soundRig;
    std::unique_ptr<Wardrobe> wardrobe;
};

}  // namespace levelflow_test
