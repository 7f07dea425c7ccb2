// The game's own scenes, played from the first scene of the build list as a player meets them:
// the splash hands over to the farm through the loading screen, every level of the order is
// played to its complete panel (a field level by taking the tractor's tool over each patch in
// turn, the farmyard by holding the milk button and tapping the chop button, the others by
// reaching the goals they show), and the panel's buttons are tapped through the pointer, so a
// button hidden under another widget fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/character/walker.hpp"
#include "platform/math.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/ui/slider.hpp"

namespace {

// The tool zone trails the tractor by this much (the tractor faces +z at the gate).
constexpr float kToolBehind = 3.5f;

class FarmScenesTest : public testing_support::FarmScene {
protected:
    void SetUp() override { startFromTheSplash(); }

    // The patches of the level's field, in the scene's order.
    std::vector<engine::Object*> patchesOf(const std::string& level) {
        engine::Object& field = object("Levels/" + level + "/Field");
        return {field.children().begin(), field.children().end()};
    }

    // Puts the tractor where its tool lies over the patch, for the frames a contact takes.
    void workPatch(const engine::Object& patch) {
        const engine::Vec3 centre =
            patch.transform().position() + patch.getComponent<engine::BoxCollider>()->center;
        object("Tractor").transform().setPosition({centre.x, 0, centre.z + kToolBehind});
        frames(3);
    }

    // The ploughing level under way, its objective read and every patch but the last worked.
    void ploughAllButTheLastPatch(std::vector<engine::Object*>& patches) {
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        tap("HUD/Panels/ObjectivePanel/Card/OkButton");
        patches = patchesOf("Plough");
        for (std::size_t i = 0; i + 1 < patches.size(); ++i)
            workPatch(*patches[i]);
    }

    // Takes the tool over every patch of the level's field, one after the other, and checks the
    // progress label counts up.
    void workTheField(const std::string& level) {
        const std::vector<engine::Object*> patches = patchesOf(level);
        ASSERT_EQ(patches.size(), 36u) << level;
        int worked = 0;
        for (engine::Object* patch : patches) {
            workPatch(*patch);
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

    engine::Vec2 middleOf(const std::string& path) {
        const engine::Rect rect = world.ui().placeOf(object(path)).rect;
        return {(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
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

    // At a job the farmer stays where it put him, however long a way is held (an arrow key:
    // the stick is hidden there).
    void expectKeptAt(const std::string& spot) {
        engine::Walker& walker = *object("Farmer").getComponent<engine::Walker>();
        walker.setMoveInput({1, 1});
        frames(90);
        walker.setMoveInput({});
        EXPECT_LT(engine::distance(object("Farmer").transform().position(),
                                   object(spot).transform().position()),
                  0.05f)
            << "walked off " << spot;
    }

    // The farmyard: footprints to the cow, milking by holding the button (a release only
    // pauses), footprints to the woodpile, five chops, then the cut-scene.
    void playFarmyard() {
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
        expectKeptAt("Levels/Farmyard/Cow/MilkSpot");
        hold("HUD/HUDCanvas/MilkButton", 8);
        EXPECT_EQ(text(milkText), "100%");
        ASSERT_TRUE(runUntil([&] { return shown("Levels/Farmyard/WoodTrail"); }, 120,
                             "footprints to the woodpile"));
        EXPECT_FALSE(shown("HUD/HUDCanvas/MilkButton"));
        EXPECT_TRUE(object("Farmer").getComponent<engine::Walker>()->enabled())
            << "milked, he walks on";

        walkTo("Levels/Farmyard/WoodMarker");
        EXPECT_TRUE(shown("Farmer/Axe") && shown("HUD/HUDCanvas/ChopButton"));
        expectKeptAt("Levels/Farmyard/Woodpile/ChopSpot");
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
        frames(60);  // past the end of the fifth swing
        EXPECT_FALSE(shown("HUD/HUDCanvas/ChopButton")) << "split: no button for a sixth swing";
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600,
                             "the cut-scene and the complete panel"));
        EXPECT_TRUE(shown("Cutscenes/FarmyardDone/Content/Camera"));
        EXPECT_FALSE(shown("Farmer/Axe")) << "put away";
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
    int lastReward = 0;
    std::vector<LevelType> kinds;
    for (int position = 0; position < positions; ++position) {
        const LevelInfo& record = LevelHandler::Instance()->CurrentLevel();
        const std::string parent = record.ParentObject->name();
        kinds.push_back(record.Type);
        SCOPED_TRACE(parent);
        ASSERT_TRUE(shown("Levels/" + parent));
        const bool onFoot = parent == "Farmyard";
        EXPECT_EQ(shown("Farmer"), onFoot) << "on foot or driving from the start";
        EXPECT_EQ(shown("Cameras/WalkCamera"), onFoot);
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
        } else if (parent == "Farmyard") {
            playFarmyard();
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
        EXPECT_GT(record.Reward, lastReward) << "rewards grow along the order";
        lastReward = record.Reward;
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
    // The year on the farm: every kind once, in this order, over as many records.
    using T = LevelType;
    EXPECT_EQ(kinds, (std::vector<T>{T::PlowField, T::PlantSeed, T::WaterField, T::TransferGoods,
                                     T::MilkAndWoods, T::TransferAnimals, T::GrowCrops,
                                     T::ReapCrops, T::TransferCrops, T::VillageCarnival}));
    EXPECT_EQ(records, positions);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(FarmScenesTest, ReplayPlaysTheLevelAgainAndHomeReachesTheMenuWhosePlayReturns) {
    workTheField("Plough");  // with the objective still up: it does not hold the player
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600, "completion"));
    frames(60);

    tap("HUD/Panels/CompletePanel/Card/ReplayButton");
    EXPECT_FLOAT_EQ(object("PersistentManagers/LoadingCanvas/LoadingScreen/Bar")
                        .getComponent<engine::Slider>()
                        ->value(),
                    0)
        << "the loading bar starts empty, not full from the load into this level";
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

// SKIP cuts the closing cut-scene short: the fade and the complete panel come at once, and the
// cut-scene's own last step, which still comes, does not complete the level a second time.
// Tapped as soon as it shows and in the last frame before that step takes it away.
TEST_F(FarmScenesTest, SkipEndsTheClosingCutSceneAtOnceAndTheLevelPaysOnce) {
    const int reward = LevelHandler::Instance()->CurrentLevel().Reward;
    for (const int after : {0, 155}) {  // frames from SKIP showing to the tap
        SCOPED_TRACE(after);
        const long long coins = StaticVariables::TotalCoins();
        workTheField("Plough");
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/SkipButton"); }, 120, "SKIP"));
        EXPECT_TRUE(shown("Cutscenes/FieldDone/Content/Camera"));
        frames(after);
        tap("HUD/Panels/SkipButton");
        EXPECT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 40, "completion"));
        frames(300);  // past the cut-scene's own last step
        EXPECT_FALSE(shown("HUD/Panels/SkipButton"));
        EXPECT_EQ(StaticVariables::TotalCoins(), coins + 2 * reward) << "paid once";

        tap("HUD/Panels/CompletePanel/Card/ReplayButton");
        ASSERT_TRUE(runUntil([&] { return atCurrentLevel(); }, 600, "the replay to start"));
    }
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// The farm's sky is the one the game manager turns: a degree per second of play.
TEST_F(FarmScenesTest, TheCloudsTurnOverTheFarm) {
    const engine::Material* sky = world.renderSettings().skybox;
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->name(), "materials/sky.material.json");
    const float before = sky->properties().getFloat("_Rotation");
    frames(60);
    EXPECT_NEAR(sky->properties().getFloat("_Rotation") - before, 1.0f, 1e-3f);
}

TEST_F(FarmScenesTest, TheCountdownWaitsForTheObjectiveHoldsForTheHelpAndRunsBehindThePause) {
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

    // The tractor answers the keys behind the pause card, so its time counts.
    tap("HUD/HUDCanvas/PauseButton");
    ASSERT_TRUE(shown("HUD/Panels/PausePanel"));
    frames(120);
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "03:54");
    tap("HUD/Panels/PausePanel/Card/ResumeButton");
    frames(120);
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "03:52");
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

TEST_F(FarmScenesTest, AFieldFinishedInTheLastSecondIsCompletedNotFailed) {
    std::vector<engine::Object*> patches;
    ASSERT_NO_FATAL_FAILURE(ploughAllButTheLastPatch(patches));
    ASSERT_TRUE(runUntil([&] { return text("HUD/HUDCanvas/Timer/Time") == "00:01"; }, 60 * 250,
                         "the last second"));
    frames(30);  // half a second left: less than the way from the last patch to the cut-scene
    workPatch(*patches.back());
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/CompletePanel"); }, 600, "completion"));
    frames(300);
    EXPECT_FALSE(shown("HUD/Panels/FailPanel"));
    EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), "00:01") << "held as the field was finished";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// The other way round: time runs out first, and the last patch is worked after that (the tractor
// still rolling as it brakes, or later, behind the fail panel). The level stays failed: no
// complete panel over the fail panel, nothing paid, nothing unlocked.
TEST_F(FarmScenesTest, AFieldFinishedAfterTimeRanOutStaysFailed) {
    std::vector<engine::Object*> patches;
    ASSERT_NO_FATAL_FAILURE(ploughAllButTheLastPatch(patches));
    ASSERT_TRUE(runUntil([&] { return text("HUD/HUDCanvas/Timer/Time") == "00:00"; }, 60 * 250,
                         "time to run out"));
    frames(2);
    workPatch(*patches.back());
    EXPECT_EQ(text("HUD/HUDCanvas/Progress/Percent"), "100%") << "the patch is worked all the same";
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 300, "failure"));
    frames(600);  // longer than the way from the last patch through the cut-scene
    EXPECT_FALSE(shown("HUD/Panels/CompletePanel"));
    EXPECT_FALSE(shown("Cutscenes/FieldDone/Content"));
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 1);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
