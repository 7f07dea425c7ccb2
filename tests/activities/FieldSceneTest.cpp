// Field work driven by content alone: a scene file with a tractor, its tool's batch zone and a
// two-by-two field, loaded through the scene loader; the tractor drives over the field under
// real trigger contacts until the set's completion plays.
#include <gtest/gtest.h>

#include <string>

#include "activities/CropsBatches.hpp"
#include "levelflow/UIButton.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/vehicle/device_input.hpp"
#include "support/scene_file.hpp"

namespace {

class FieldSceneTest : public testing_support::SceneFileTest {
protected:
    // A frame is one physics step.
    FieldSceneTest() : SceneFileTest("activities/two_by_two_field.scene.json", 0.02) {}
    void TearDown() override { engine::deviceInput() = {}; }

    bool cropShown(const std::string& batch) const {
        return object("Field/" + batch).getComponent<engine::MeshRenderer>()->enabled();
    }
};

TEST_F(FieldSceneTest, DrivingOverTheFieldWorksEveryBatchAndPlaysTheCompletion) {
    object("HUD/Start").getComponent<UIButton>()->ClickBtn();
    const engine::Text& percent = *object("HUD/Canvas/Percent").getComponent<engine::Text>();
    EXPECT_EQ(percent.text, "0%");
    EXPECT_FALSE(cropShown("Batch 0-0")) << "starting the set hides the crops still to come";

    engine::deviceInput().keyThrottle = 1;
    int frames = 0;
    bool sawHalf = false;
    while (!object("HUD/Done").activeSelf() && frames < 300) {
        world.runFrame();
        ++frames;
        if (percent.text == "50%" && !sawHalf) {
            sawHalf = true;  // the refresh acts a frame after its contact
            EXPECT_TRUE(cropShown("Batch 0-0") && cropShown("Batch 1-0"));
            EXPECT_FALSE(cropShown("Batch 0-1") || cropShown("Batch 1-1"))
                << "the near row is worked first, both columns under the one tool";
        }
    }
    ASSERT_TRUE(object("HUD/Done").activeSelf())
        << "after " << frames << " frames at " << percent.text;
    EXPECT_TRUE(sawHalf);
    EXPECT_EQ(percent.text, "100%");
    for (const char* batch : {"Batch 0-0", "Batch 1-0", "Batch 0-1", "Batch 1-1"})
        EXPECT_TRUE(cropShown(batch)) << batch;
    EXPECT_TRUE(object("Field").getComponent<CropsBatches>()->Batches.empty());
    EXPECT_TRUE(object("Tractor/Tool").getComponent<engine::ParticleSystem>()->isEmitting());

    engine::deviceInput() = {};
    for (int i = 0; i < 200; ++i)  // drive out of the field and wait out the tool's 3 s
        world.runFrame();
    EXPECT_FALSE(object("Tractor/Tool").getComponent<engine::ParticleSystem>()->isEmitting());
    EXPECT_NEAR(object("HUD/Canvas/Fill").getComponent<engine::Image>()->fillAmount(), 1, 1e-6);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
