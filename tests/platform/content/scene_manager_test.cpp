/*
 * Drives the scene manager frame by frame against a small content folder on disk and checks when a
 * loaded scene replaces the current one. A load request does not switch scenes by itself:
 * world_.runFrame() moves it on, so the tests count frames between a request and its result. Probe
 * components record wake and start calls, and the fixture's find looks in whichever scene is
 * active at that moment. The last test checks that failed loads leave the active scene in place
 * and log the reason.
 */
#include "platform/scenes/scene_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/reference_path.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace {

// Counts its wakes and start-ups, to see when a loaded scene comes alive.
class Probe : public engine::ComponentOf<Probe> {
public:
    static void describe(engine::TypeBuilder<Probe>&) {}
    void awake() override { ++wakes; }
    void start() override { ++starts; }
    int wakes = 0;
    int starts = 0;
};
const engine::Registration<Probe> probe("TestProbe");

// A content folder of its own with a build list of three scenes, one of them broken.
class SceneManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture that run in parallel do
        // not overwrite each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("farm-scenes-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_ / "scenes");
        // The order here sets the build index: Menu is 0, Farm 1 and Broken 2, which loadScene(0)
        // and loadSceneAsync(1) rely on.
        write("build.json", R"({"scenes": [
            {"name": "Menu", "file": "scenes/Menu.scene.json"},
            {"name": "Farm", "file": "scenes/Farm.scene.json"},
            {"name": "Broken", "file": "scenes/Broken.scene.json"}]})");
        write(
            "scenes/Menu.scene.json",
            R"({"objects": [{"name": "Menu", "components": [{"type": "TestProbe"}]}, {"name": "Keeper"}]})");
        write("scenes/Farm.scene.json",
              R"({"objects": [{"name": "Barn", "components": [{"type": "TestProbe"}]}]})");
        write("scenes/Broken.scene.json",
              R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
        manager_ = std::make_unique<engine::SceneManager>(world_, dir_);
    }
    void TearDown() override {
        // The manager goes first, while the folder and the world it was given still exist.
        manager_.reset();
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / file) << text;
    }

    // Returns null both when no scene is active and when the path is not found. The pointer holds
    // only until the scene is replaced, unless the object is kept across loads.
    engine::Object* find(const char* path) {
        std::string why;
        engine::Scene* scene = manager_->activeScene();
        return scene ? engine::findByPath(path, scene->roots(), nullptr, why) : nullptr;
    }

    std::filesystem::path dir_;
    engine::World world_;
    std::unique_ptr<engine::SceneManager> manager_;
};

TEST_F(SceneManagerTest, ABackgroundLoadHoldsAt90PercentUntilActivationIsAllowed) {
    manager_->loadScene("Menu");
    world_.runFrame();
    engine::Object* menu = find("Menu");
    ASSERT_NE(menu, nullptr);

    auto load = manager_->loadSceneAsync("Farm");
    load->setAllowActivation(false);
    std::vector<float> progress;
    // Three frames bring the progress to 0.3, 0.6 and 0.9; two more show that it stays there while
    // activation is held back.
    for (int frame = 0; frame < 5; ++frame) {
        world_.runFrame();
        progress.push_back(load->progress());
        EXPECT_FALSE(load->isDone());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(manager_->activeScene()->name(), "Menu")
        << "the old scene runs while the new one waits";
    EXPECT_EQ(world_.findScene("Farm")->isLoaded(), false);

    load->setAllowActivation(true);
    world_.runFrame();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(manager_->activeScene()->name(), "Farm");
    EXPECT_EQ(manager_->activeScene()->buildIndex(), 1);
    EXPECT_EQ(world_.findScene("Menu"), nullptr);
    Probe* barn = find("Barn")->getComponent<Probe>();
    EXPECT_EQ(barn->wakes, 1);
    EXPECT_EQ(barn->starts, 0) << "start-ups follow on the next frame";
    world_.runFrame();
    EXPECT_EQ(barn->starts, 1);
}

TEST_F(SceneManagerTest, ABackgroundLoadAllowedFromTheStartActivatesAtNinetyPercent) {
    // The load takes the same three steps, but with activation allowed the frame that reaches 0.9
    // also activates the scene.
    auto load = manager_->loadSceneAsync(1);
    world_.runFrame();
    world_.runFrame();
    EXPECT_FALSE(load->isDone());
    world_.runFrame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(manager_->activeScene()->name(), "Farm");
}

TEST_F(SceneManagerTest, AnImmediateLoadReplacesTheSceneAndKeepsSurvivors) {
    manager_->loadScene(0);
    EXPECT_EQ(manager_->activeScene(), nullptr) << "nothing changes before the end of the frame";
    world_.runFrame();
    engine::Object* keeper = find("Keeper");
    // A Ref can still be tested after its object is destroyed, where a plain pointer would dangle;
    // the plain keeper pointer stays usable because dontDestroyOnLoad moves that object to the
    // persistent scene.
    engine::Ref<engine::Object> menu(find("Menu"));
    world_.dontDestroyOnLoad(*keeper);

    manager_->loadScene("Farm");
    world_.runFrame();
    EXPECT_FALSE(menu) << "the old scene's objects are gone";
    EXPECT_EQ(keeper->scene(), &world_.persistentScene());
    EXPECT_EQ(keeper->name(), "Keeper");
    ASSERT_NE(find("Barn"), nullptr);
    EXPECT_EQ(find("Barn")->getComponent<Probe>()->wakes, 1);
}

TEST_F(SceneManagerTest, ASceneThatCannotLoadLeavesTheCurrentOneAndSaysWhy) {
    testing_support::LogCapture log;
    manager_->loadScene("Menu");
    world_.runFrame();

    manager_->loadScene("Fram");
    auto broken = manager_->loadSceneAsync("Broken");
    for (int frame = 0; frame < 4; ++frame)
        world_.runFrame();
    EXPECT_TRUE(broken->failed());
    EXPECT_FALSE(broken->isDone());
    EXPECT_EQ(manager_->activeScene()->name(), "Menu");
    // One line is for the unknown name and two are for Broken: a summary, then the error in its
    // file.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "no scene \"Fram\" in the build list (" +
                                 (dir_ / "build.json").string() + "); scenes: Menu, Farm, Broken");
    EXPECT_EQ(log.errors[1], "scene \"Broken\" was not loaded: its file has errors");
    // Searching with rfind from position 0 tests whether the line starts with this text and
    // ignores what follows; column 52 is where "Nope" begins.
    EXPECT_EQ(log.errors[2].rfind(
                  "scenes/Broken.scene.json:1:52: $.objects[0].components[0].type: unknown "
                  "component type \"Nope\"",
                  0),
              0u)
        << log.errors[2];
}

}  // namespace
