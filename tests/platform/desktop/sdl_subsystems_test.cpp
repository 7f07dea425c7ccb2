// The sound device is opened on a thread of its own while the main thread starts the gamepads;
// both start and stop SDL subsystems, which share one user count per subsystem (the event
// queue's among them).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/desktop/sdl_subsystems.hpp"

namespace {

TEST(SdlSubsystems, StartsAndStopsOnTwoThreadsAtOnceKeepTheCountOfTheOnesStillInUse) {
    ASSERT_TRUE(engine::sdl::startSubsystems(SDL_INIT_EVENTS)) << SDL_GetError();
    // Two threads each start and stop the event queue over and over, as the sound device's
    // opener and the gamepads' start do once each; the main thread's own start must hold it
    // up throughout, and nothing may be left counted once every start has its stop.
    // SDL's own threads, which give back what SDL keeps for each thread when they end.
    auto churn = [](void*) -> int {
        constexpr int kRounds = 20000;
        for (int i = 0; i < kRounds; ++i) {
            if (!engine::sdl::startSubsystems(SDL_INIT_EVENTS))
                return 1;
            engine::sdl::stopSubsystems(SDL_INIT_EVENTS);
        }
        return 0;
    };
    SDL_Thread* opener = SDL_CreateThread(churn, "opener", nullptr);
    SDL_Thread* gamepads = SDL_CreateThread(churn, "gamepads", nullptr);
    ASSERT_TRUE(opener && gamepads) << SDL_GetError();
    int openerStatus = -1;
    int gamepadsStatus = -1;
    SDL_WaitThread(opener, &openerStatus);
    SDL_WaitThread(gamepads, &gamepadsStatus);
    EXPECT_EQ(openerStatus, 0);
    EXPECT_EQ(gamepadsStatus, 0);
    EXPECT_TRUE(engine::sdl::subsystemsRunning(SDL_INIT_EVENTS));
    engine::sdl::stopSubsystems(SDL_INIT_EVENTS);
    EXPECT_FALSE(engine::sdl::subsystemsRunning(SDL_INIT_EVENTS));
    SDL_Quit();
}

}  // namespace
