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

    // The keys and the pad add up; a key held down is full travel whatever the pad says (the
    // steering key once it has eased in).
    keys.set(engine::DriveKeys::Key::Right, true);
    keys.set(engine::DriveKeys::Key::Down, true);
    keys.setPad({0.5f, -0.2f}, 0, 0.3f);
    for (int frame = 0; frame < 30; ++frame)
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

// A steering key eases the wheel in: a third of a second from the centre to full lock, while
// the walker steps aside at once. Letting go, or pressing the other way, starts again from the
// centre.
TEST_F(GamepadDriving, ASteeringKeyEasesTheWheelInAndLettingGoCentresIt) {
    const engine::DeviceInput& device = engine::deviceInput();
    keys.set(engine::DriveKeys::Key::Right, true);
    keys.apply({&walker}, 0.1);
    EXPECT_GT(device.keySteer, 0.2f);
    EXPECT_LT(device.keySteer, 0.4f);
    EXPECT_FLOAT_EQ(walker.moveInput().x, 1);
    for (int frame = 0; frame < 3; ++frame)
        keys.apply({&walker}, 0.1);
    EXPECT_FLOAT_EQ(device.keySteer, 1);

    keys.set(engine::DriveKeys::Key::Right, false);
    keys.set(engine::DriveKeys::Key::Left, true);
    keys.apply({&walker}, 0.1);
    EXPECT_LT(device.keySteer, -0.2f);
    EXPECT_GT(device.keySteer, -0.4f);
    keys.set(engine::DriveKeys::Key::Left, false);
    keys.apply({&walker}, 0.1);
    EXPECT_FLOAT_EQ(device.keySteer, 0);
    // A long frame (a hitch) does not throw the wheel past full lock.
    keys.set(engine::DriveKeys::Key::Left, true);
    keys.apply({&walker}, 5);
    EXPECT_FLOAT_EQ(device.keySteer, -1);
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
