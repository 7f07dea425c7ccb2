/*
 * Checks toStereo, which turns 16-bit samples into interleaved float stereo at a wanted rate, and
 * decodeOggFile on real files. The arguments of toStereo after the samples are the frame count,
 * the channels, the source rate and the target rate.
 */
#include "platform/desktop/pcm_clip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.hpp"

namespace {

using engine::PcmClip;
using engine::toStereo;

TEST(PcmClip, MonoIsCopiedToBothChannels) {
    const short mono[3] = {16384, -16384, 0};
    PcmClip clip = toStereo(mono, 3, 1, 44100, 44100);
    ASSERT_EQ(clip.frames(), 3u);
    // Samples are divided by 32768, so 16384 becomes 0.5.
    EXPECT_FLOAT_EQ(clip.samples[0], 0.5f);
    EXPECT_FLOAT_EQ(clip.samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip.samples[2], -0.5f);
    EXPECT_FLOAT_EQ(clip.samples[3], -0.5f);
}

TEST(PcmClip, ResamplingKeepsTheLengthInSecondsAndInterpolates) {
    const short mono[4] = {0, 16384, 0, 0};
    PcmClip clip = toStereo(mono, 4, 1, 22050, 44100);
    // Twice the rate needs twice the frames for the same time: 4 become 8.
    ASSERT_EQ(clip.frames(), 8u);
    // Output frame 1 lies at source position 0.5, between 0 and 0.5, hence 0.25. The factor 2
    // steps over the right channel.
    EXPECT_FLOAT_EQ(clip.samples[2 * 1], 0.25f);  // halfway between the first two
    EXPECT_FLOAT_EQ(clip.samples[2 * 2], 0.5f);
}

TEST(PcmClip, StereoKeepsItsChannels) {
    const short stereo[4] = {8192, -8192, 16384, -16384};
    // The count is in frames, so four stereo samples are passed as 2.
    PcmClip clip = toStereo(stereo, 2, 2, 44100, 44100);
    ASSERT_EQ(clip.frames(), 2u);
    EXPECT_FLOAT_EQ(clip.samples[1], -0.25f);
    EXPECT_FLOAT_EQ(clip.samples[2], 0.5f);
}

TEST(PcmClip, ShippedSoundsDecode) {
    for (const char* name :
         {"music_menu.ogg", "music_gameplay.ogg", "button.ogg", "coin.ogg", "batch.ogg", "milk.ogg",
          "axe.ogg", "level_complete.ogg", "level_fail.ogg"}) {
        SCOPED_TRACE(name);
        auto clip = engine::decodeOggFile(std::string(FARM_CONTENT_DIR) + "/audio/" + name, 44100);
        ASSERT_TRUE(clip.has_value());
        // 44100 / 50 is 882 frames, or 20 ms, which catches a decode that yields next to nothing.
        EXPECT_GT(clip->frames(), 44100u / 50);
    }
}

TEST(PcmClip, AFileThatIsNotVorbisNamesItselfInOneErrorLine) {
    testing_support::LogCapture log;
    // A text file, so the decoder has to reject its contents.
    const std::string path = std::string(FARM_CONTENT_DIR) + "/../CMakeLists.txt";
    EXPECT_FALSE(engine::decodeOggFile(path, 44100).has_value());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("CMakeLists.txt"), std::string::npos);
}

}  // namespace
