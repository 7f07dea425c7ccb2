/*
 * Writes small images with writePng and reads them back with summariseImage, so those cases test
 * the two together. Pixels are four bytes each, row after row from the start of the buffer. The
 * last case hands over a file of another kind and checks the logged error.
 */
#include "platform/desktop/screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/log_capture.hpp"

namespace {

std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(ImageSummary, ASingleColourFrameHasOneColourAndNoSpread) {
    std::vector<unsigned char> pixels(64 * 32 * 4, 200);
    const std::string path = tempPng("farm_flat.png");
    ASSERT_TRUE(engine::writePng(path, 64, 32, pixels.data()));
    engine::ImageSummary s;
    ASSERT_TRUE(engine::summariseImage(path, s));
    EXPECT_EQ(s.width, 64);
    EXPECT_EQ(s.height, 32);
    EXPECT_EQ(s.distinctColours, 1);
    EXPECT_DOUBLE_EQ(s.lumaSpread, 0);
}

TEST(ImageSummary, AGradientHasManyColoursAndSpread) {
    // Alpha keeps this 255, since the loop below writes only the first three channels. Each column
    // x gets the grey value x in all 8 rows.
    std::vector<unsigned char> pixels(256 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 256; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[static_cast<std::size_t>((y * 256 + x) * 4 + c)] =
                    static_cast<unsigned char>(x);
    const std::string path = tempPng("farm_gradient.png");
    ASSERT_TRUE(engine::writePng(path, 256, 8, pixels.data()));
    engine::ImageSummary s;
    ASSERT_TRUE(engine::summariseImage(path, s));
    // The image holds 256 greys; the low bound leaves room for a summary that counts similar
    // colours as one.
    EXPECT_GE(s.distinctColours, 30);
    EXPECT_GT(s.lumaSpread, 50);
}

TEST(ImageSummary, AFileThatIsNotAnImageIsNamedInTheError) {
    testing_support::LogCapture log;
    engine::ImageSummary s;
    // The sound file exists, so the failure comes from its contents and not from a missing path.
    EXPECT_FALSE(engine::summariseImage(FARM_CONTENT_DIR "/audio/coin.ogg", s));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("coin.ogg"), std::string::npos);
}

}  // namespace
