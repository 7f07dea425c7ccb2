/*
 * Checks the two readers that work out a clip's playing time in seconds from the raw bytes of a
 * sound file. The Ogg Vorbis reader gets a real clip from the content directory, the WAVE reader a
 * file put together here byte by byte. Both then get input they must refuse by throwing, and the
 * whole text of the exception is compared.
 */
#include "platform/audio/clip_length.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/binary_file.hpp"

namespace {

TEST(ClipLength, ReadsAnOggVorbisFilesLengthFromItsHeaders) {
    std::string bytes = engine::readBinaryFile(FARM_CONTENT_DIR "/audio/coin.ogg");
    EXPECT_NEAR(engine::oggVorbisLength(bytes), 0.28, 1e-3);
}

TEST(ClipLength, ReadsAWaveFilesLength) {
    // 16-bit stereo at 8000 Hz with 4000 frames of silence: half a second.
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then 16000 bytes of samples.
    le(wav, 36 + 16000, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 2, 2);
    le(wav, 8000, 4);
    // Bytes per second, 8000 frames of 4 bytes each, so 16000 bytes of data last 16000 / 32000 =
    // 0.5 s.
    le(wav, 32000, 4);
    le(wav, 4, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, 16000, 4);
    wav += std::string(16000, '\0');
    EXPECT_DOUBLE_EQ(engine::waveLength(wav), 0.5);
}

TEST(ClipLength, FilesOfAnotherKindAreRejectedWithAReason) {
    struct Case {
        std::string bytes;
        double (*read)(const std::string&);
        const char* message;
    } cases[] = {
        {"not sound", &engine::oggVorbisLength, "not an Ogg file (no \"OggS\" at its start)"},
        {"OggS" + std::string(40, '\0'), &engine::oggVorbisLength,
         "an Ogg file without a Vorbis stream"},
        {std::string("RIFF\0\0\0\0WAVE", 12), &engine::waveLength,
         "a WAVE file without a data chunk"},
        {"RIFX", &engine::waveLength, "not a WAVE file (no \"RIFF\"/\"WAVE\" header)"},
    };
    for (const Case& c : cases) {
        try {
            c.read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
