#include <gtest/gtest.h>

#include "platform/character/walker.hpp"
#include "platform/desktop/drive_keys.hpp"
#include "platform/vehicle/device_input.hpp"
#include "support/virtual_world.hpp"

namespace {

struct GamepadDriving : testing::Test {
    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Farm");
    engine::Walker& walker = world.createObject("Farmer", scene).addComponent<engine::Walker>();
    engine::DriveKeys keys;

    GamepadDriving() { engine::deviceInput() = {}; }
    ~GamepadDriving() override { engine::deviceInput() = {}; }
};

TEST_F(GamepadDriving, TheStickSteersAndWalksAndTheTriggersAreGasAndBrake) {
    keys.setPad({0.5f, 0.8f}, 0.75f, 0);
    keys.apply({&walker}, 1.0 / 60);
    const engine::DeviceInput& device = engine::deviceInput();
    EXPECT_FLOAT_EQ(device.keyThrottle, 0.75f);
    EXPECT_FLOAT_EQ(device.keyBrake, 0);
    EXPECT_FLOAT_EQ(device.keySteer, 0.5f);
    EXPECT_FLOAT_EQ(walker.moveInput().x, 0.5f);
    EXPECT_FLOAT_EQ(walker.moveInput().y, 0.8f);

    // The keys and the pad add up; a key held down is full travel whatever the pad says.
    keys.set(engine::DriveKeys::Key::Right, true);
    keys.set(engine::DriveKeys::Key::Down, true);
    keys.setPad({0.5f, -0.2f}, 0, 0.3f);
    keys.apply({&walker}, 1.0 / 60);
    EXPECT_FLOAT_EQ(device.keySteer, 1);
    EXPECT_FLOAT_EQ(device.keyBrake, 1);
    EXPECT_FLOAT_EQ(walker.moveInput().y, -1);

    // Let go of everything: the walker stops.
    keys.releaseAll();
    keys.setPad({}, 0, 0);
    keys.apply({&walker}, 1.0 / 60);
    EXPECT_FLOAT_EQ(device.keyThrottle, 0);
    EXPECT_EQ(walker.moveInput(), engine::Vec2{});
}

// The HUD's stick writes the walker too: the keys leave it alone unless they move him.
TEST_F(GamepadDriving, TheRunKeyLeavesTheWalkOfTheOnScreenStick) {
    keys.apply({&walker}, 1.0 / 60);
    walker.setMoveInput({0.3f, 1});  // the thumb on the stick
    keys.set(engine::DriveKeys::Key::Run, true);
    keys.apply({&walker}, 1.0 / 60);
    EXPECT_TRUE(walker.runFlag());
    EXPECT_EQ(walker.moveInput(), (engine::Vec2{0.3f, 1}));
    keys.set(engine::DriveKeys::Key::Up, true);
    keys.apply({&walker}, 1.0 / 60);
    EXPECT_EQ(walker.moveInput(), (engine::Vec2{0, 1})) << "a walking key takes over";
}

}  // namespace
