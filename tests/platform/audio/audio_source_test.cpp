/*
 * Plays a one-second clip in quarter-second frames and checks an audio source's clock, its play,
 * pause and stop states, and its volume limits. The frame length makes the expected times exact,
 * so most are simple multiples of 0.25.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/audio.hpp"
#include "support/virtual_world.hpp"

namespace {

// Quarter-second frames of real time.
class Playing : public ::testing::Test {
protected:
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Sound");
    engine::AudioSource& source =
        world.createObject("Effects", scene).addComponent<engine::AudioSource>();
    engine::AudioClip clip{1.0};  // one second

    Playing() {
        world.activateScene(scene);
        source.setClip(&clip);
    }
};

TEST_F(Playing, AClipThatDoesNotLoopEndsOnItsOwnOnRealTime) {
    world.setTimeScale(0);  // sound does not care
    source.play();
    world.frames(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.75);
    // The fourth frame reaches the clip's full second, which ends the play and rewinds the time to
    // 0.
    world.frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(Playing, ALoopingClipWraps) {
    source.loop = true;
    source.play();
    // Five frames are 1.25 s, one full pass and 0.25 s of the next.
    world.frames(5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
}

TEST_F(Playing, PlayRestartsAndResumesAfterPause) {
    source.play();
    world.frames(2);
    source.play();
    EXPECT_EQ(source.time(), 0.0) << "play on a playing source starts over";
    world.frames(2);
    source.pause();
    // These four frames would add a full second if a paused source kept counting.
    world.frames(4);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    source.play();
    world.frames(1);
    EXPECT_DOUBLE_EQ(source.time(), 0.75) << "resumed where it paused";
}

TEST_F(Playing, StopChangingTheClipOrSwitchingOffEndsThePlay) {
    engine::AudioClip other{2.0};
    source.play();
    source.setClip(&other);
    EXPECT_FALSE(source.isPlaying());
    // Changing the clip ended the play, so each following case has to start it again to have
    // something to end.
    source.play();
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // A disabled source leaves the audio system's count and joins it again when enabled.
    EXPECT_EQ(world.audio().sourceCount(), 0u);
    source.setEnabled(true);
    EXPECT_EQ(world.audio().sourceCount(), 1u);
    source.setClip(nullptr);
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "nothing to play";
}

TEST_F(Playing, VolumeIsClampedToZeroToOne) {
    source.setVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    // Raised from 0 first, so the final 0 can come only from the NaN and not from the clamped -1
    // before it.
    source.setVolume(1.0f);
    source.setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source.volume(), 0.0f);
}

}  // namespace
