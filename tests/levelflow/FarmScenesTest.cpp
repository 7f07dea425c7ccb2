// The game's own scenes, played from the first scene of the build list as a player meets them:
// the splash hands over to the farm through the loading screen, every level of the order is
// played to its complete panel (a field level by taking the tractor's tool over each patch in
// turn, the others by reaching the goals they show), and the panel's buttons are tapped through
// the pointer, so a button hidden under another widget fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

// The tool zone trails the tractor by this much (the tractor faces +z at the gate).
constexpr float kToolBehind = 3.5f;

class FarmScenesTest : public testing_support::FarmScene {
protected:
    void SetUp() override { startFromTheSplash(); }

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
};

struct FieldLevel {
    const char* parent;  // the level's object under Levels
    // How every patch looks once worked.
    std::function<bool(const engine::Object&)> worked;
    const char* look;
};

// The field levels are played patch by patch; every other level by the goals its markers show.
TEST_F(FarmScenesTest, EveryPositionOfTheOrderPlaysToItsCompletePanelAndNextGoesOn) {
    const FieldLevel fields[] = {
        {"Plough",
         [](const engine::Object& p) {
             return materialOf(p) == "materials/soil_ploughed.material.json";
         },
         "ploughed soil"},
        {"Sow",
         [](const engine::Object& p) {
             return p.getComponent<engine::MeshRenderer>()->isVisible();
         },
         "sown rows showing"},
        {"Water",
         [](const engine::Object& p) {
             return materialOf(p) == "materials/soil_wet.material.json";
         },
         "wet soil"},
        {"Grow",
         [](const engine::Object& p) {
             return p.getComponent<engine::MeshRenderer>()->mesh->name() == "meshes/plants.obj";
         },
         "grown plants"},
        {"Reap", [](const engine::Object& p) { return !p.activeSelf(); }, "wheat taken away"},
    };
    const LevelHandler& levels = *LevelHandler::Instance();
    const int positions = static_cast<int>(levels.LevelOrder->size());
    const int records = static_cast<int>(levels.Levels->size());
    long long coins = 0;
    for (int position = 0; position < positions; ++position) {
        const LevelInfo& record = LevelHandler::Instance()->CurrentLevel();
        const std::string parent = record.ParentObject->name();
        SCOPED_TRACE(parent);
        ASSERT_TRUE(shown("Levels/" + parent));
        EXPECT_TRUE(shown("Tractor") && !shown("Farmer")) << "driving from the start";
        EXPECT_TRUE(engine::HudMarker::activeMarker(world)) << "the route line has a goal";
        EXPECT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        EXPECT_EQ(text("HUD/Panels/ObjectivePanel/Card/Text"), record.Objective);

        const FieldLevel* field = nullptr;
        for (const FieldLevel& f : fields)
            if (parent == f.parent)
                field = &f;
        if (field) {
            tap("HUD/Panels/ObjectivePanel/Card/OkButton");
            EXPECT_FALSE(shown("HUD/Panels/ObjectivePanel"));
            workTheField(parent);
            for (engine::Object* patch : object("Levels/" + parent + "/Field").children())
                EXPECT_TRUE(field->worked(*patch)) << patch->name() << " is not " << field->look;
            EXPECT_FALSE(shown("Markers/FieldGate"));
        } else {
            ASSERT_TRUE(followTheMarkers());
        }

        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600,
                             "the cut-scene and the complete panel"));
        EXPECT_FALSE(shown("HUD/HUDCanvas")) << "the cut-scene put the driving HUD away";
        EXPECT_TRUE(shown("Cutscenes/" + record.CompleteAnim->object().name() + "/Content/Camera"));
        EXPECT_EQ(text("HUD/Panels/CompletePanel/Card/Reward"),
                  "REWARD: " + std::to_string(record.Reward));
        coins += position + 1 < records ? 2 * record.Reward : record.Reward;
        EXPECT_EQ(StaticVariables::TotalCoins(), coins);
        EXPECT_TRUE(shown("PersistentManagers/TopBarCanvas/CoinBox"));
        frames(60);  // the fade clears off the panel
        EXPECT_FALSE(shown("HUD/Fades/TaskFade"));
        if (position + 1 == positions)
            break;  // after the last position NEXT draws one at random

        tap("HUD/Panels/CompletePanel/Card/NextButton");
        EXPECT_EQ(StaticVariables::CurrentLevel(), position + 1);
        EXPECT_TRUE(shown("PersistentManagers/LoadingCanvas/LoadingScreen"));
        ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the next level to start"));
    }
    EXPECT_EQ(StaticVariables::UnlockedLevels(), records);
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

    playFromTheMenu();
    ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the farm again"));
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Plough the field");
    EXPECT_EQ(world.persistentScene().roots().size(), 1u) << "one set of managers";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(FarmScenesTest, TheCountdownWaitsForTheObjectiveAndStandsStillWhileTheHelpIsOpen) {
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                         "the objective to be typed"));
    frames(600);  // reading the objective takes the player a while
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "04:00");
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    frames(118);  // the first second counts off on the tap's frame
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "03:58");

    tap("HUD/HUDCanvas/HelpButton");
    ASSERT_TRUE(shown("HUD/Panels/HelpDialog"));
    frames(600);
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "03:58");
    tap("HUD/Panels/HelpDialog/Card/CloseButton");
    frames(120);
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "03:56");
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(FarmScenesTest, RunningOutOfTimeShowsTheFailPanel) {
    // The objective read, nobody drives: the countdown of 240 s runs out.
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                         "the objective to be typed"));
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 60 * 250, "failure"));
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "00:00");
    EXPECT_FALSE(shown("HUD/Panels/CompletePanel"));
    frames(60);
    tap("HUD/Panels/FailPanel/Card/ReplayButton");
    ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the replay"));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
