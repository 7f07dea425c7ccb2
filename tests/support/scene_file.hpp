#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/content/assets.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/content/scene_load.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace testing_support {

// A scene file of the test data played by content alone: loaded through the scene loader as
// "Gameplay" into a world of its own on a virtual clock, with the test data's assets, a fresh
// preference store and a log capture. Every content error of the file fails the test; a test
// begins with the scene active and past its first frame (the start-ups).
class SceneFileTest : public ::testing::Test {
protected:
    // `file` is relative to the test data folder.
    SceneFileTest(std::string file, double frameSeconds)
        : world(frameSeconds), file_(std::move(file)) {}

    void SetUp() override {
        engine::SceneLoad::Request request;
        request.sceneName = "Gameplay";
        request.file = std::string(FARM_TEST_DATA_DIR) + "/" + file_;
        request.displayName = file_;
        engine::SceneLoad load(world, &assets, request);
        load.finish();
        for (const auto& error : load.errors())
            ADD_FAILURE() << error.format();
        ASSERT_TRUE(load.succeeded());
        scene = load.scene();
        load.release();
        world.activateScene(*scene);
        world.runFrame();
    }

    // The object at `path` below the scene's roots; one that is not there throws, saying why.
    engine::Object& object(const std::string& path) const {
        std::string why;
        engine::Object* found = engine::findByPath(path, scene->roots(), nullptr, why);
        if (!found)
            throw std::runtime_error(why);
        return *found;
    }
    void frames(int n) { world.frames(n); }

    LogCapture log;
    FreshPrefs prefs;
    VirtualWorld world;
    engine::Assets assets{FARM_TEST_DATA_DIR};
    engine::Scene* scene = nullptr;

private:
    std::string file_;
};

}  // namespace testing_support
