/*
 * Records eight frames of device input to a temporary file, then replays the file in a fresh world
 * and compares each frame with what was recorded. Both halves work on the same global device
 * state, so it is reset before each of them and again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/replay/input_log.hpp"
#include "platform/store/store_test_support.hpp"
#include "platform/vehicle/device_input.hpp"
#include "support/virtual_world.hpp"

namespace {

// The device's driving and looking input, changed while a run is recorded, comes back frame
// for frame in the replay, each part keeping its value when only the other changes.
TEST(InputLog, DeviceInputReplaysFrameForFrame) {
    store_test::TempDir files;
    const std::string path = (files.path() / "run.replay").string();
    engine::DeviceInput& device = engine::deviceInput();
    struct Change {
        int frame;
        engine::DeviceInput input;
    };
    const std::vector<Change> changes = {
        {2, {1, 0, 0.5f, 0.25f, 0, 0}},
        {4, {1, 0, 0.5f, 0.25f, -0.75f, 0.3f}},  // only the look stick
        {5, {0, 1, -1, 0, -0.75f, 0.3f}},        // only the driving
        {7, {0, 1, -1, 0, 0, 0}},
    };
    std::vector<engine::DeviceInput> recorded;
    {
        std::string error;
        auto recorder = engine::InputRecorder::create(path, {}, error);
        ASSERT_TRUE(recorder) << error;
        testing_support::VirtualWorld world;
        device = {};
        std::size_t next = 0;
        for (int frame = 1; frame <= 8; ++frame) {
            // A frame without a change keeps the earlier input, so frame 3 repeats frame 2, and
            // frame 1 records the cleared state.
            if (next < changes.size() && changes[next].frame == frame)
                device = changes[next++].input;
            // The device has to be changed before this call, so that the change belongs to the
            // frame about to run.
            recorder->beforeFrame(world);
            world.runFrame();
            recorder->afterFrame(world);
            recorded.push_back(device);
        }
        recorder->finish(8);
    }
    std::string error;
    auto replay = engine::InputReplay::load(path, error);
    ASSERT_TRUE(replay) << error;
    testing_support::VirtualWorld world;
    // Clears what the recording left behind, so that the values compared below come from the
    // replay.
    device = {};
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        // The replay sets the device here, before the frame runs, so the comparison can follow
        // directly.
        replay->beforeFrame(world);
        const engine::DeviceInput& want = recorded[i];
        EXPECT_EQ(device.keyThrottle, want.keyThrottle);
        EXPECT_EQ(device.keyBrake, want.keyBrake);
        EXPECT_EQ(device.keySteer, want.keySteer);
        EXPECT_EQ(device.tilt, want.tilt);
        EXPECT_EQ(device.lookX, want.lookX);
        EXPECT_EQ(device.lookY, want.lookY);
        world.runFrame();
    }
    // The state outlives this test; clearing it keeps the input from reaching later ones.
    device = {};
}

}  // namespace
