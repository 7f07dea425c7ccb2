#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/desktop/mixer.hpp"
#include "platform/entity.hpp"

namespace engine {

class AudioClip;
class AudioSource;

// Matches the world's audio sources to mixer voices and carries over what each reports: its
// clip, playing, paused or stopped, a play that started the clip over, volume and loop. A
// source that goes inactive or is destroyed falls silent and frees its voice.
class SourceVoices {
public:
    // The decoded samples of a clip, or null when it cannot be played.
    using Samples = std::function<const PcmClip*(const AudioClip&)>;

    SourceVoices(Mixer& mixer, Samples samples) : mixer_(mixer), samples_(std::move(samples)) {}
    void sync(const std::vector<AudioSource*>& sources);

private:
    struct Voice {
        Handle source;
        const AudioClip* clip = nullptr;
        double lastTime = 0;
        bool started = false;
        bool paused = false;
        bool seen = false;
    };
    Voice* voiceFor(const AudioSource& source, bool allocate);
    void follow(Voice& voice, std::size_t index, const AudioSource& source);

    Mixer& mixer_;
    Samples samples_;
    std::array<Voice, Mixer::kVoices> voices_{};
};

}  // namespace engine
