#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_input.hpp"
#include "platform/input/back_key.hpp"
#include "platform/input/pad_keys.hpp"
#include "support/virtual_world.hpp"

namespace {

SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// Escape and Enter tapped faster than a frame, their press and release in one batch of events:
// the frame after still sees the key down, so its button acts, and the frame after that sees it
// up. A key held across frames comes up with its release.
TEST(DesktopTapKeys, ATapBetweenTwoFramesIsDownForOneFrame) {
    testing_support::VirtualWorld world;
    struct Case {
        SDL_Scancode code;
        engine::BackKey& key;
    } cases[] = {{SDL_SCANCODE_ESCAPE, engine::backKey()},
                 {SDL_SCANCODE_RETURN, engine::padKey(engine::PadKey::Confirm)}};
    for (const Case& c : cases) {
        engine::DesktopInput input;
        input.releaseKeys();
        input.handle(keyEvent(c.code, true), world);
        input.handle(keyEvent(c.code, false), world);
        input.applyKeys({}, 1.0 / 60);
        EXPECT_TRUE(c.key.held) << c.code;
        EXPECT_TRUE(c.key.takePress()) << c.code << ": the tap presses a button";
        input.applyKeys({}, 1.0 / 60);
        EXPECT_FALSE(c.key.held) << c.code;

        input.handle(keyEvent(c.code, true), world);
        input.applyKeys({}, 1.0 / 60);
        input.applyKeys({}, 1.0 / 60);
        EXPECT_TRUE(c.key.held) << c.code;
        input.handle(keyEvent(c.code, false), world);
        EXPECT_FALSE(c.key.held) << c.code << ": a long press ends with its release";
    }
}

}  // namespace
