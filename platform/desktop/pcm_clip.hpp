#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved stereo floats at the mixer's rate.
struct PcmClip {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

// Decodes an Ogg Vorbis file and converts it to stereo at `rate`. Nothing, with an error line
// naming the file, when it cannot be read.
std::optional<PcmClip> decodeOggFile(const std::string& path, int rate);

// Mono or stereo 16-bit samples at `sourceRate` to stereo floats at `rate` (linear resampling).
PcmClip toStereo(const short* samples, std::size_t frames, int channels, int sourceRate, int rate);

}  // namespace engine
