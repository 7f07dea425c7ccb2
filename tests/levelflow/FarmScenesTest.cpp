// The game's own scenes, played from the first scene of the build list as a player meets them:
// the splash hands over to the farm through the loading screen, every field level is played to
// its complete panel by taking the tractor's tool over each patch in turn, and the panel's
// buttons are tapped through the pointer, so a button hidden under another widget fails here.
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
    // The gameplay scene is up, past its loading screen, and the level's task has begun.
    bool atCurrentLevel() {
        return scenes.activeScene() && scenes.activeScene()->name() == "Gameplay" &&
               shown("HUD/HUDCanvas/Progress") &&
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

TEST_F(FarmScenesTest, EveryFieldLevelPlaysToItsCompletePanelAndNextGoesOn) {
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
    for (int position = 0; position < 5; ++position) {
        const FieldLevel& level = levels[position];
        SCOPED_TRACE(level.parent);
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
        EXPECT_TRUE(shown("PersistentManagers/TopBarCanvas/CoinBox"));
        frames(60);  // the fade clears off the panel
        EXPECT_FALSE(shown("HUD/Fades/TaskFade"));

        tap("HUD/Panels/CompletePanel/Card/NextButton");
        EXPECT_EQ(StaticVariables::CurrentLevel(), position + 1);
        EXPECT_TRUE(shown("PersistentManagers/LoadingCanvas/LoadingScreen"));
        ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the next level to start"));
    }
    // Every level but the last was completed while another was still locked: paid twice.
    EXPECT_EQ(StaticVariables::TotalCoins(), 2 * (100 + 120 + 140 + 160) + 200);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 5);
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Plough the field")
        << "position 5 starts the second season";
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
