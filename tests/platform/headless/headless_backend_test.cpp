/*
 * Drives the headless backend through the calls a game loop makes: create, take its clock, then
 * poll, run, play, draw and present for each frame, and shut down. Time comes from a virtual
 * clock, so the results do not depend on how fast the machine is.
 */
#include "platform/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace {

TEST(HeadlessBackend, RunsAnywhereOnAVirtualClock) {
    auto backend = engine::makeHeadlessBackend(0.05);
    ASSERT_TRUE(backend->create({}));
    auto clock = backend->createClock();
    // Advancing returns the length of one step, not a running total, so the second call gives 0.05
    // again.
    EXPECT_DOUBLE_EQ(clock->advance(), 0.05);
    EXPECT_DOUBLE_EQ(clock->advance(), 0.05);
}

TEST(HeadlessBackend, AFrameLoopRunsWithoutInputDrawingOrSound) {
    testing_support::LogCapture log;
    auto backend = engine::makeHeadlessBackend();
    ASSERT_TRUE(backend->create({}));
    engine::World world(backend->createClock());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(backend->pollInput(world));
        world.runFrame();
        backend->playAudio(world);
        backend->draw(world);
        backend->present();
    }
    backend->shutdown();
    EXPECT_EQ(world.time().frameCount, 3u);
    // Missing input, drawing and sound must not be reported on every frame.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.infos.empty());
}

TEST(HeadlessBackend, AScreenshotIsRefusedWithOneInfoLineHoweverOftenAsked) {
    testing_support::LogCapture log;
    auto backend = engine::makeHeadlessBackend();
    EXPECT_FALSE(backend->writeScreenshot("a.png"));
    EXPECT_FALSE(backend->writeScreenshot("b.png"));
    EXPECT_EQ(log.infos.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
