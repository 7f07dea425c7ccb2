#include "platform/browser/browser_input.hpp"

#include <emscripten/html5.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "platform/time.hpp"
#include "platform/ui/pointer_router.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

struct Touch {
    long id;
    long x, y;  // CSS pixels of the canvas
};

// A touch event with every finger on the screen, the ones in `changed` marked as changed.
EmscriptenTouchEvent touchEvent(std::initializer_list<Touch> onScreen,
                                std::initializer_list<long> changed) {
    EmscriptenTouchEvent event{};
    for (const Touch& touch : onScreen) {
        EmscriptenTouchPoint& point = event.touches[event.numTouches++];
        point.identifier = touch.id;
        point.targetX = touch.x;
        point.targetY = touch.y;
        for (long id : changed)
            point.isChanged = point.isChanged || id == touch.id;
    }
    return event;
}

class BrowserInputTest : public ::testing::Test {
protected:
    BrowserInputTest() { input.setScreen(844, 390, 1688, 780); }

    // The input phase of a frame: the queued events reach the widgets' router.
    void frame() {
        input.deliver(world, {}, 1.0 / 60);
        world.runFrame();
    }
    bool down(int finger) { return world.ui().pointer().isDown(finger); }

    World world{std::make_unique<VirtualClock>()};
    BrowserInput input;
};

// One thumb on the steering, the other on the pedal: each finger is a pointer of its own, and
// one lifting leaves the other held.
TEST_F(BrowserInputTest, EachFingerIsAPointerOfItsOwn) {
    const Touch steer{101, 60, 320};
    const Touch gas{202, 780, 310};
    input.touch(EMSCRIPTEN_EVENT_TOUCHSTART, touchEvent({steer, gas}, {101, 202}));
    frame();
    EXPECT_FALSE(down(0)) << "finger 0 is the mouse";
    EXPECT_TRUE(down(1));
    EXPECT_TRUE(down(2));

    input.touch(EMSCRIPTEN_EVENT_TOUCHEND, touchEvent({steer}, {101}));
    frame();
    EXPECT_FALSE(down(1));
    EXPECT_TRUE(down(2));

    // A new touch takes the free finger; the held one keeps its own.
    const Touch again{303, 70, 300};
    input.touch(EMSCRIPTEN_EVENT_TOUCHSTART, touchEvent({gas, again}, {303}));
    frame();
    EXPECT_TRUE(down(1));
    EXPECT_TRUE(down(2));

    input.touch(EMSCRIPTEN_EVENT_TOUCHCANCEL, touchEvent({gas, again}, {202, 303}));
    frame();
    EXPECT_FALSE(down(1));
    EXPECT_FALSE(down(2));
}

TEST_F(BrowserInputTest, MoreFingersThanPointersAreLeftOut) {
    for (long id = 1; id <= 12; ++id)
        input.touch(EMSCRIPTEN_EVENT_TOUCHSTART, touchEvent({{id, 10 * id, 10}}, {id}));
    frame();
    for (int finger = 1; finger < static_cast<int>(BrowserInput::kFingers); ++finger)
        EXPECT_TRUE(down(finger)) << finger;
    // The ones left out end without touching anyone else's finger.
    for (long id = 10; id <= 12; ++id)
        input.touch(EMSCRIPTEN_EVENT_TOUCHEND, touchEvent({{id, 10 * id, 10}}, {id}));
    frame();
    for (int finger = 1; finger < static_cast<int>(BrowserInput::kFingers); ++finger)
        EXPECT_TRUE(down(finger)) << finger;
}

// The page hidden mid-touch: no end comes for the fingers on the screen, so they are let go.
TEST_F(BrowserInputTest, GoingOutOfSightLetsGoOfEveryFinger) {
    input.touch(EMSCRIPTEN_EVENT_TOUCHSTART, touchEvent({{7, 100, 100}, {8, 700, 300}}, {7, 8}));
    frame();
    ASSERT_TRUE(down(1) && down(2));
    input.releaseAll(world);
    frame();
    EXPECT_FALSE(down(1));
    EXPECT_FALSE(down(2));
    // The same fingers touching again are new presses.
    input.touch(EMSCRIPTEN_EVENT_TOUCHSTART, touchEvent({{7, 100, 100}}, {7}));
    frame();
    EXPECT_TRUE(down(1));
}

}  // namespace
}  // namespace engine
