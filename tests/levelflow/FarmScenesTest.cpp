// The game's own scenes, played from the first scene of the build list as a player meets them:
// the splash hands over to the farm through the loading screen, every field level is played to
// its complete panel by taking the tractor's tool over each patch in turn, the farmyard by
// holding the milk button and tapping the chop button, and the panel's buttons are tapped
// through the pointer, so a button hidden under another widget fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
// The tool zone trails the tractor by this much (the tractor faces +z at the gate).
constexpr float kToolBehind = 3.5f;

class FarmScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes.loadScene("Splash");
        runUntil([&] { return atCurrentLevel(); }, 600, "the farm's first level to start");
    }

    std::vector<engine::Object*> roots() {
        std::vector<engine::Object*> all;
        if (engine::Scene* active = scenes.activeScene())
            all = active->roots();
        for (engine::Object* root : world.persistentScene().roots())
            all.push_back(root);
        return all;
    }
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
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            world.runFrame();
        }
        ADD_FAILURE() << "waited " << maxFrames << " frames for " << what;
        return done();
    }
    // The gameplay scene is up, past its loading screen, and the level's task has begun: the
    // field's progress bar or the farmyard's first marker is up.
    bool atCurrentLevel() {
        return scenes.activeScene() && scenes.activeScene()->name() == "Gameplay" &&
               (shown("HUD/HUDCanvas/Progress") || shown("Levels/Farmyard/CowMarker")) &&
               !shown("PersistentManagers/LoadingCanvas/LoadingScreen");
    }

    engine::Vec2 middleOf(const std::string& path) {
        const engine::Rect rect = world.ui().placeOf(object(path)).rect;
        return {(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
    }
    // A finger down and up on the middle of a widget, as the player taps it.
    void tap(const std::string& path) {
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        const engine::Vec2 middle = middleOf(path);
        world.ui().pointer().press(0, middle);
        world.runFrame();
        world.ui().pointer().release(0, middle);
        world.runFrame();
    }
    // A finger kept on a widget for `seconds`, then lifted.
    void hold(const std::string& path, double seconds) {
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        const engine::Vec2 middle = middleOf(path);
        world.ui().pointer().press(0, middle);
        world.runSeconds(seconds);
        world.ui().pointer().release(0, middle);
        world.runFrame();
    }
    // The walker carried onto a marker, as walking there would bring him.
    void walkTo(const std::string& marker) {
        object("Farmer").transform().setPosition(object(marker).transform().position());
        frames(3);
    }

    // Takes the tool over every patch of the level's field, one after the other, and checks the
    // progress label counts up.
    void workTheField(const std::string& level) {
        engine::Object& field = object("Levels/" + level + "/Field");
        ASSERT_EQ(field.children().size(), 36u) << level;
        std::vector<engine::Object*> patches(field.children().begin(), field.children().end());
        engine::Object& tractor = object("Tractor");
        int worked = 0;
        for (engine::Object* patch : patches) {
            const engine::Vec3 pivot = patch->transform().position();
            const engine::Vec3 centre = pivot + patch->getComponent<engine::BoxCollider>()->center;
            tractor.transform().setPosition({centre.x, 0, centre.z + kToolBehind});
            frames(3);
            ++worked;
            const int percent =
                static_cast<int>((1.0f - static_cast<float>(36 - worked) / 36.0f) * 100.0f);
            EXPECT_EQ(text("HUD/HUDCanvas/Progress/Percent"), std::to_string(percent) + "%")
                << level << " after " << patch->name();
            if (worked == 27) {  // three quarters: the remaining patches get arrows
                EXPECT_TRUE(patches.back()->children().size() == 1 &&
                            patches.back()->children().front()->tag() == "Arrow")
                    << level;
            }
        }
    }

    // The farmyard: footprints to the cow, milking by holding the button (a release only
    // pauses), footprints to the woodpile, five chops, then the cut-scene.
    void playFarmyard() {
        EXPECT_TRUE(shown("Farmer") && shown("Cameras/WalkCamera")) << "on foot from the start";
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        tap("HUD/Panels/ObjectivePanel/Card/OkButton");
        EXPECT_TRUE(shown("Levels/Farmyard/CowTrail")) << "footprints lead to the cow";
        EXPECT_FALSE(shown("HUD/HUDCanvas/MilkButton"));

        walkTo("Levels/Farmyard/CowMarker");
        EXPECT_TRUE(shown("HUD/HUDCanvas/MilkButton") && shown("HUD/HUDCanvas/MilkProgress"));
        EXPECT_FALSE(shown("Levels/Farmyard/CowTrail"));
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/HelpDialog"); }, 60, "how to milk"));
        tap("HUD/Panels/HelpDialog/Card/CloseButton");
        const std::string milkText = "HUD/HUDCanvas/MilkProgress/Percent";
        EXPECT_EQ(text(milkText), "0%");
        hold("HUD/HUDCanvas/MilkButton", 2.25);  // ticks at once and every 0.5 s: five of them
        EXPECT_EQ(text(milkText), "25%");
        EXPECT_TRUE(shown("Levels/Farmyard/Cow/Milk")) << "until the next tick sees the release";
        frames(60);
        EXPECT_EQ(text(milkText), "25%") << "let go: the milking waits";
        EXPECT_FALSE(shown("Levels/Farmyard/Cow/Milk"));
        hold("HUD/HUDCanvas/MilkButton", 8);
        EXPECT_EQ(text(milkText), "100%");
        ASSERT_TRUE(runUntil([&] { return shown("Levels/Farmyard/WoodTrail"); }, 120,
                             "footprints to the woodpile"));
        EXPECT_FALSE(shown("HUD/HUDCanvas/MilkButton"));

        walkTo("Levels/Farmyard/WoodMarker");
        EXPECT_TRUE(shown("Farmer/Axe") && shown("HUD/HUDCanvas/ChopButton"));
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/HelpDialog"); }, 60, "how to chop"));
        tap("HUD/Panels/HelpDialog/Card/CloseButton");
        for (const char* after : {"20%", "40%", "60%", "80%", "100%"}) {
            ASSERT_TRUE(runUntil([&] { return shown("HUD/HUDCanvas/ChopButton"); }, 240,
                                 "the chop button after a swing"));
            tap("HUD/HUDCanvas/ChopButton");
            EXPECT_FALSE(shown("HUD/HUDCanvas/ChopButton")) << "hidden while the axe swings";
            frames(100);
            EXPECT_EQ(text("HUD/HUDCanvas/Progress/Percent"), after);
        }
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600,
                             "the cut-scene and the complete panel"));
        EXPECT_TRUE(shown("Cutscenes/FarmyardDone/Content/Camera"));
        EXPECT_FALSE(shown("Farmer/Axe")) << "put away";
    }

    static std::string materialOf(const engine::Object& patch) {
        return patch.getComponent<engine::MeshRenderer>()->sharedMaterial()->name();
    }

    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{kFrame};
    engine::SceneManager scenes{world, FARM_CONTENT_DIR};
};

struct FieldLevel {
    const char* parent;  // the level's object under Levels
    const char* reward;
    // How every patch looks once worked.
    std::function<bool(const engine::Object&)> worked;
    const char* look;
};

TEST_F(FarmScenesTest, EveryLevelPlaysToItsCompletePanelAndNextGoesOn) {
    const FieldLevel levels[] = {
        {"Plough", "REWARD: 100",
         [](const engine::Object& p) {
             return materialOf(p) == "materials/soil_ploughed.material.json";
         },
         "ploughed soil"},
        {"Sow", "REWARD: 120",
         [](const engine::Object& p) {
             return p.getComponent<engine::MeshRenderer>()->isVisible();
         },
         "sown rows showing"},
        {"Water", "REWARD: 140",
         [](const engine::Object& p) {
             return materialOf(p) == "materials/soil_wet.material.json";
         },
         "wet soil"},
        {"Grow", "REWARD: 160",
         [](const engine::Object& p) {
             return p.getComponent<engine::MeshRenderer>()->mesh->name() == "meshes/plants.obj";
         },
         "grown plants"},
        {"Reap", "REWARD: 200", [](const engine::Object& p) { return !p.activeSelf(); },
         "wheat taken away"},
    };
    auto playField = [&](const FieldLevel& level) {
        ASSERT_TRUE(shown(std::string("Levels/") + level.parent));
        EXPECT_TRUE(shown("Tractor") && !shown("Farmer")) << "driving from the start";
        EXPECT_TRUE(shown("Markers/FieldGate")) << "the route line has a goal";
        EXPECT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        EXPECT_EQ(text("HUD/Panels/ObjectivePanel/Card/Text"),
                  LevelHandler::Instance()->CurrentLevel().Objective);
        tap("HUD/Panels/ObjectivePanel/Card/OkButton");
        EXPECT_FALSE(shown("HUD/Panels/ObjectivePanel"));

        workTheField(level.parent);
        for (engine::Object* patch :
             object(std::string("Levels/") + level.parent + "/Field").children())
            EXPECT_TRUE(level.worked(*patch)) << patch->name() << " is not " << level.look;
        EXPECT_FALSE(shown("Markers/FieldGate"));

        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600,
                             "the cut-scene and the complete panel"));
        EXPECT_FALSE(shown("HUD/HUDCanvas")) << "the cut-scene put the driving HUD away";
        EXPECT_TRUE(shown("Cutscenes/FieldDone/Content/Camera"));
        EXPECT_EQ(text("HUD/Panels/CompletePanel/Card/Reward"), level.reward);
    };
    // The field levels in the order met, with the farmyard at position 3.
    const FieldLevel* order[] = {&levels[0], &levels[1], &levels[2],
                                 nullptr,    &levels[3], &levels[4]};
    for (int position = 0; position < 6; ++position) {
        const FieldLevel* field = order[position];
        SCOPED_TRACE(field ? field->parent : "Farmyard");
        if (field) {
            playField(*field);
        } else {
            ASSERT_TRUE(shown("Levels/Farmyard"));
            playFarmyard();
            EXPECT_EQ(text("HUD/Panels/CompletePanel/Card/Reward"), "REWARD: 150");
        }
        EXPECT_TRUE(shown("PersistentManagers/TopBarCanvas/CoinBox"));
        frames(60);  // the fade clears off the panel
        EXPECT_FALSE(shown("HUD/Fades/TaskFade"));

        tap("HUD/Panels/CompletePanel/Card/NextButton");
        EXPECT_EQ(StaticVariables::CurrentLevel(), position + 1);
        EXPECT_TRUE(shown("PersistentManagers/LoadingCanvas/LoadingScreen"));
        ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the next level to start"));
    }
    // Every level but the last was completed while another was still locked: paid twice.
    EXPECT_EQ(StaticVariables::TotalCoins(), 2 * (100 + 120 + 140 + 150 + 160) + 200);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 6);
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Plough the field")
        << "position 6 starts the second season";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(FarmScenesTest, ReplayPlaysTheLevelAgainAndHomeReachesTheMenuWhosePlayReturns) {
    workTheField("Plough");  // with the objective still up: it does not hold the player
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600, "completion"));
    frames(60);

    tap("HUD/Panels/CompletePanel/Card/ReplayButton");
    ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the replay to start"));
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Plough the field");
    EXPECT_EQ(text("HUD/HUDCanvas/Progress/Percent"), "0%") << "a fresh field";
    EXPECT_EQ(materialOf(object("Levels/Plough/Field/Patch 0-0")),
              "materials/field_grass.material.json");

    workTheField("Plough");
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600, "completion"));
    frames(60);
    tap("HUD/Panels/CompletePanel/Card/HomeButton");
    ASSERT_TRUE(runUntil(
        [&] {
            return scenes.activeScene()->name() == "MainMenu" &&
                   !shown("PersistentManagers/LoadingCanvas/LoadingScreen");
        },
        600, "the main menu"));
    EXPECT_EQ(StaticVariables::CurrentLevel(), 0) << "home keeps the level";

    tap("Menu/PlayButton");
    ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the farm again"));
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Plough the field");
    EXPECT_EQ(world.persistentScene().roots().size(), 1u) << "one set of managers";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(FarmScenesTest, RunningOutOfTimeShowsTheFailPanel) {
    // Nobody drives: the countdown of 240 s runs out.
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 60 * 250, "failure"));
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "00:00");
    EXPECT_FALSE(shown("HUD/Panels/CompletePanel"));
    frames(60);
    tap("HUD/Panels/FailPanel/Card/ReplayButton");
    ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the replay"));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
