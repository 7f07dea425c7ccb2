/*
 * These tests check which on-screen driving controls are active for the input kind and mode held
 * in the settings. The fixture makes four plain objects, lists them per mode in the
 * `MobileControls` component and activates the scene. A test changes the settings, runs a frame
 * and compares the names of the objects still active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"

namespace {

using engine::InputKind;
using engine::MobileInputMode;

// The HUD's driving controls as a scene lays them out: the pedals serve three of the modes.
class MobileControlsTest : public testing::Test {
protected:
    MobileControlsTest() {
        // The pedals sit in three lists, so hiding the controls of the modes not chosen must not
        // hide them when the chosen mode lists them too.
        controls.buttons = {&pedals, &arrows};
        controls.tilt = {&pedals};
        controls.wheel = {&pedals, &wheel};
        controls.joystick = {&stick};
        world.activateScene(scene);
    }

    engine::Object& make(const char* name) { return world.createObject(name, scene); }
    // The names of the controls shown after a frame, in layout order.
    std::vector<std::string> shownAfterAFrame() {
        world.runFrame();
        std::vector<std::string> shown;
        for (const engine::Object* o : {&pedals, &arrows, &wheel, &stick})
            if (o->activeSelf())
                shown.push_back(o->name());
        return shown;
    }

    // The world and scene must stay first: the initialisers below call `make()`, which uses both.
    engine::World world;
    engine::Scene& scene = world.createScene("Gameplay");
    engine::VehicleSettings& settings = make("Settings").addComponent<engine::VehicleSettings>();
    engine::Object& pedals = make("Pedals");
    engine::Object& arrows = make("Arrows");
    engine::Object& wheel = make("Wheel");
    engine::Object& stick = make("Stick");
    engine::MobileControls& controls = make("Controls").addComponent<engine::MobileControls>();
};

TEST_F(MobileControlsTest, ShowsOnlyTheControlsOfTheChosenMode) {
    struct Case {
        InputKind kind;
        MobileInputMode mode;
        std::vector<std::string> shown;
    };
    // The rows share one fixture, so each also tests the change from the row before. The last
    // brings controls back after the keyboard row has hidden them.
    const Case cases[] = {
        {InputKind::Mobile, MobileInputMode::Buttons, {"Pedals", "Arrows"}},
        {InputKind::Mobile, MobileInputMode::Tilt, {"Pedals"}},
        {InputKind::Mobile, MobileInputMode::SteeringWheel, {"Pedals", "Wheel"}},
        {InputKind::Mobile, MobileInputMode::Joystick, {"Stick"}},
        {InputKind::Keyboard, MobileInputMode::SteeringWheel, {}},
        {InputKind::Mobile, MobileInputMode::Buttons, {"Pedals", "Arrows"}},
    };
    for (const Case& c : cases) {
        settings.inputKind = c.kind;
        settings.mobileInputMode = c.mode;
        EXPECT_EQ(shownAfterAFrame(), c.shown) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(MobileControlsTest, LeavesTheControlsAloneWhileTheModeStaysTheSame) {
    settings.inputKind = InputKind::Mobile;
    // No mode is set, so this relies on the settings starting in the buttons mode.
    EXPECT_EQ(shownAfterAFrame(), (std::vector<std::string>{"Pedals", "Arrows"}));
    arrows.setActive(false);  // hidden by the scene, say for a cut-scene
    EXPECT_EQ(shownAfterAFrame(), std::vector<std::string>{"Pedals"});
    // Applies the mode again although it has not changed, and at once: no frame runs before the
    // check.
    controls.refresh();
    EXPECT_TRUE(arrows.activeSelf());
}

}  // namespace
