#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/free_look_rig.hpp"
#include "platform/ui/ui_fixture.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"

namespace {

using engine::Vec2;

struct Stroke {
    enum Kind { Press, Move, Release } kind;
    int finger;
    Vec2 at;
};

// The walking camera over a 1280 x 720 screen whose HUD has a joystick at the bottom left and a
// coin counter (a picture, no handler) at the top right; the rest of the screen is the 3D view.
class ViewDrag : public ::testing::Test, public testing_support::UiFixture {
protected:
    engine::Object& hud = canvas("Hud");
    engine::Object& stickWidget = panel(hud, "Stick", {20, 20, 200, 200});
    engine::VehicleJoystick& stick = stickWidget.addComponent<engine::VehicleJoystick>();
    engine::Object& coins = panel(hud, "Coins", {1080, 620, 180, 80});
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Object& view = world.createObject("WalkCamera", scene);
    engine::FreeLookRig& rig = view.addComponent<engine::FreeLookRig>();

    ViewDrag() {
        rig.target = farmer;
        rig.turnSmoothing = 0;
        frame();
    }

    void play(const std::vector<Stroke>& strokes) {
        for (const Stroke& s : strokes) {
            if (s.kind == Stroke::Press)
                press(s.at, s.finger);
            else if (s.kind == Stroke::Move)
                move(s.at, s.finger);
            else
                release(s.at, s.finger);
        }
        frame();
    }
};

TEST_F(ViewDrag, ADragOnTheBareViewTurnsTheCameraAndOneOnAWidgetDoesNot) {
    // The whole screen's height turns 180°: 720 pixels.
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        float turn;  // degrees, to the right
        float tilt;  // degrees, down
    } cases[] = {
        {"right a quarter of the height",
         {{Stroke::Press, 0, {600, 400}},
          {Stroke::Move, 0, {780, 400}},
          {Stroke::Release, 0, {780, 400}}},
         45,
         0},
        {"left, in two moves",
         {{Stroke::Press, 0, {600, 400}},
          {Stroke::Move, 0, {560, 400}},
          {Stroke::Move, 0, {420, 400}},
          {Stroke::Release, 0, {420, 400}}},
         -45,
         0},
        {"up looks up",
         {{Stroke::Press, 0, {600, 300}},
          {Stroke::Move, 0, {600, 340}},
          {Stroke::Release, 0, {600, 340}}},
         0,
         -10},
        {"the last stretch counts with the release",
         {{Stroke::Press, 3, {600, 400}}, {Stroke::Release, 3, {636, 400}}},
         9,
         0},
        {"pressed on the joystick",
         {{Stroke::Press, 0, {120, 120}},
          {Stroke::Move, 0, {700, 400}},
          {Stroke::Release, 0, {700, 400}}},
         0,
         0},
        {"pressed on the coin counter",
         {{Stroke::Press, 0, {1100, 650}},
          {Stroke::Move, 0, {700, 400}},
          {Stroke::Release, 0, {700, 400}}},
         0,
         0},
        {"moved over the view without a press",
         {{Stroke::Move, 0, {600, 400}}, {Stroke::Move, 0, {900, 400}}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float look = rig.lookAngle();
        const float tilt = rig.tiltAngle();
        play(c.strokes);
        EXPECT_NEAR(rig.lookAngle() - look, c.turn, 1e-3f);
        EXPECT_NEAR(rig.tiltAngle() - tilt, c.tilt, 1e-3f);
        frame();
        EXPECT_NEAR(rig.lookAngle() - look, c.turn, 1e-3f) << "a drag turns once";
    }
}

TEST_F(ViewDrag, AFingerOnTheJoystickKeepsWalkingWhileAnotherTurns) {
    play({{Stroke::Press, 0, {120, 120}}, {Stroke::Move, 0, {120, 200}}});  // walking forward
    const float look = rig.lookAngle();
    play({{Stroke::Press, 1, {700, 400}}, {Stroke::Move, 1, {772, 400}}});
    EXPECT_NEAR(rig.lookAngle() - look, 18, 1e-3f);
    EXPECT_NEAR(stick.value().y, 0.8f, 1e-3f);
    // The joystick's finger moving turns nothing; the turning finger lifting leaves the stick.
    play({{Stroke::Move, 0, {200, 120}}, {Stroke::Release, 1, {772, 400}}});
    EXPECT_NEAR(rig.lookAngle() - look, 18, 1e-3f);
    EXPECT_NEAR(stick.value().x, 0.8f, 1e-3f);
    // A second press of the turning finger, its release lost, starts afresh: no jump.
    play({{Stroke::Press, 1, {700, 400}},
          {Stroke::Press, 1, {300, 400}},
          {Stroke::Move, 1, {336, 400}}});
    EXPECT_NEAR(rig.lookAngle() - look, 27, 1e-3f);
}

TEST_F(ViewDrag, TheTiltStopsAtItsLimitsAndComesBackAtOnce) {
    const std::vector<Stroke> downward = {{Stroke::Press, 0, {600, 700}},
                                          {Stroke::Move, 0, {600, 0}}};
    play(downward);
    EXPECT_FLOAT_EQ(rig.tiltAngle(), rig.tiltMax);
    play({{Stroke::Move, 0, {600, 40}}});  // back up from the limit: no slack to take up first
    EXPECT_NEAR(rig.tiltAngle(), rig.tiltMax - 10, 1e-3f);
    play({{Stroke::Move, 0, {600, 720}}, {Stroke::Release, 0, {600, 720}}});
    EXPECT_FLOAT_EQ(rig.tiltAngle(), rig.tiltMin);
}

}  // namespace
