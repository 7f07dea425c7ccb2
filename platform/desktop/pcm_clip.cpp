/*
 * Decodes an Ogg Vorbis file to 16-bit samples, then converts them to stereo floats at the wanted
 * rate by linear interpolation.
 */
#include "platform/desktop/pcm_clip.hpp"

#include <cstdlib>

#include "platform/log.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

PcmClip toStereo(const short* samples, std::size_t frames, int channels, int sourceRate, int rate) {
    PcmClip clip;
    if (frames == 0 || channels <= 0 || sourceRate <= 0 || rate <= 0)
        return clip;
    // Source frames per output frame: 24000 to 48000 Hz gives 0.5, so 100 frames become 200.
    const double step = static_cast<double>(sourceRate) / rate;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    clip.samples.resize(outFrames * 2);
    auto sample = [&](std::size_t frame, int channel) {
        // Mono is played on both sides; channels beyond the second are left out.
        int c = channel < channels ? channel : 0;
        return static_cast<float>(samples[frame * static_cast<std::size_t>(channels) +
                                          static_cast<std::size_t>(c)]) /
               32768.0f;
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        auto first = static_cast<std::size_t>(at);
        // The last source frame has no successor and is blended with itself: in the example,
        // output 199 falls at 99.5 and uses frame 99 twice.
        std::size_t second = first + 1 < frames ? first + 1 : first;
        auto t = static_cast<float>(at - static_cast<double>(first));
        for (int c = 0; c < 2; ++c)
            clip.samples[i * 2 + static_cast<std::size_t>(c)] =
                sample(first, c) * (1 - t) + sample(second, c) * t;
    }
    return clip;
}

std::optional<PcmClip> decodeOggFile(const std::string& path, int rate) {
    int channels = 0;
    int sourceRate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &sourceRate, &decoded);
    if (frames < 0 || !decoded) {
        log::error(path + ": not a readable Ogg Vorbis file");
        return std::nullopt;
    }
    PcmClip clip = toStereo(decoded, static_cast<std::size_t>(frames), channels, sourceRate, rate);
    // The decoder allocated this buffer with malloc and leaves it to the caller; the clip holds
    // its own floats by now.
    std::free(decoded);
    return clip;
}

}  // namespace engine
