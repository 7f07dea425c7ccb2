/*
 * Plays short ramp clips through Mixer and reads the play position off the output values. Buffers
 * are interleaved stereo: frame f has its left sample at 2 * f and its right at 2 * f + 1. A voice
 * keeps its place between mix calls, so the calls in a case form its timeline. Clips are passed by
 * address and declared before the mixer, so they outlive it.
 */
#include "platform/desktop/mixer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Mixer;
using engine::PcmClip;

// A clip whose left and right samples are both 0.1 * (frame + 1), so positions can be read off
// the output.
PcmClip ramp(std::size_t frames) {
    PcmClip clip;
    for (std::size_t i = 0; i < frames; ++i) {
        clip.samples.push_back(0.1f * static_cast<float>(i + 1));
        clip.samples.push_back(0.1f * static_cast<float>(i + 1));
    }
    return clip;
}

std::vector<float> mix(Mixer& mixer, std::size_t frames) {
    // The fill of -9 lies outside the output range, so a sample the mixer leaves unwritten cannot
    // pass for silence.
    std::vector<float> out(frames * 2, -9.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(Mixer, AClipThatDoesNotLoopPlaysOnceThenFallsSilent) {
    PcmClip clip = ramp(3);
    Mixer mixer;
    mixer.play(0, &clip, false, 1);
    std::vector<float> out = mix(mixer, 5);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    // Index 5 is the right sample of the clip's last frame; index 6 begins the silence.
    EXPECT_FLOAT_EQ(out[5], 0.3f);
    EXPECT_FLOAT_EQ(out[6], 0.0f);
    EXPECT_FLOAT_EQ(out[9], 0.0f);
    EXPECT_FALSE(mixer.isPlaying(0));
}

TEST(Mixer, AClipEndingExactlyAtABufferEndStopsAtOnce) {
    PcmClip clip = ramp(4);
    Mixer mixer;
    mixer.play(0, &clip, false, 1);
    mix(mixer, 4);
    // The voice ends in the call that uses its last frame, without needing another mix to notice.
    EXPECT_FALSE(mixer.isPlaying(0));
}

TEST(Mixer, ALoopingClipWrapsAcrossBuffers) {
    PcmClip clip = ramp(3);
    Mixer mixer;
    mixer.play(0, &clip, true, 1);
    mix(mixer, 2);
    std::vector<float> out = mix(mixer, 3);  // frames 2, 0, 1 of the clip
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[2], 0.1f);
    EXPECT_FLOAT_EQ(out[4], 0.2f);
    EXPECT_TRUE(mixer.isPlaying(0));
}

TEST(Mixer, PauseKeepsThePlaceAndResumeGoesOnFromIt) {
    PcmClip clip = ramp(6);
    Mixer mixer;
    mixer.play(0, &clip, false, 1);
    mix(mixer, 2);
    mixer.pause(0);
    // A paused voice is silent and does not advance, so the next sound is frame 2, value 0.3.
    EXPECT_FLOAT_EQ(mix(mixer, 2)[0], 0.0f);
    mixer.resume(0);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.3f);
}

TEST(Mixer, PlayingAgainStartsOverAndStopRewinds) {
    PcmClip clip = ramp(6);
    Mixer mixer;
    mixer.play(0, &clip, false, 1);
    mix(mixer, 3);
    mixer.play(0, &clip, false, 1);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.1f);
    // One frame has been played since the restart. Hearing 0.1 again instead of 0.2 shows that
    // stop went back to the start, and resume alone is enough to play on.
    mixer.stop(0);
    mixer.resume(0);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.1f);
}

TEST(Mixer, VoicesAddUpAtTheirVolumesAndTheSumIsClipped) {
    PcmClip clip = ramp(10);
    Mixer mixer;
    mixer.play(0, &clip, false, 0.5f);
    mixer.play(1, &clip, false, 1.0f);
    std::vector<float> out = mix(mixer, 10);
    // 0.1 * 0.5 + 0.1 * 1.0 = 0.15.
    EXPECT_FLOAT_EQ(out[0], 0.15f);
    EXPECT_FLOAT_EQ(out[19], 1.0f);  // 1.5 clipped
}

TEST(Mixer, AVoiceWithoutAClipOrWithAnEmptyOneStaysSilent) {
    PcmClip empty;
    Mixer mixer;
    mixer.play(0, nullptr, true, 1);
    mixer.play(1, &empty, true, 1);
    // Both voices ask to loop, yet there is no frame to wrap round to, so neither counts as
    // playing.
    EXPECT_FALSE(mixer.isPlaying(0));
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_FLOAT_EQ(mix(mixer, 2)[3], 0.0f);
}

}  // namespace
