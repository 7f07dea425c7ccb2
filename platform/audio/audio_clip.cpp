/*
 * Registers a loader that reads the whole sound file but keeps only its length in the clip; errors
 * from reading or parsing pass to the caller.
 */
#include "platform/audio/audio_clip.hpp"

#include <memory>

#include "platform/app/binary_file.hpp"
#include "platform/audio/clip_length.hpp"
#include "platform/content/registry.hpp"

namespace engine {

static const Registration<AudioClip> registration("AudioClip", [](auto& t) {
    t.loader({".ogg", ".wav"}, [](const std::filesystem::path& file) {
        std::string bytes = readBinaryFile(file);
        // The match is case-sensitive, and everything else is parsed as Ogg.
        bool wave = file.extension() == ".wav";
        return std::make_unique<AudioClip>(wave ? waveLength(bytes) : oggVorbisLength(bytes));
    });
});

}  // namespace engine
