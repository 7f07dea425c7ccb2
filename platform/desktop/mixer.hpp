#pragma once
#include <array>
#include <cstddef>

#include "platform/desktop/pcm_clip.hpp"

namespace engine {

// Our own mixer: a few voices, each playing one clip at a volume, once or looped. The game's
// sound manager uses two (music and effects); other audio sources take the rest. The mixer
// knows nothing of threads: the device wrapper locks around every call.
class Mixer {
public:
    static constexpr std::size_t kVoices = 8;

    // Starts `clip` from its beginning (a voice already playing starts over).
    void play(std::size_t voice, const PcmClip* clip, bool loop, float volume);
    // Paused voices keep their place; resume continues from there.
    void pause(std::size_t voice);
    void resume(std::size_t voice);
    void stop(std::size_t voice);
    // Takes effect at once, on the sound already playing.
    void setVolume(std::size_t voice, float volume);
    void setLoop(std::size_t voice, bool loop);

    bool isPlaying(std::size_t voice) const { return voices_[voice].playing; }
    std::size_t position(std::size_t voice) const { return voices_[voice].frame; }

    // Fills `frames` interleaved stereo frames with the sum of the playing voices.
    void mix(float* out, std::size_t frames);

private:
    struct Voice {
        const PcmClip* clip = nullptr;
        std::size_t frame = 0;
        float volume = 1;
        bool loop = false;
        bool playing = false;
    };
    void mixVoice(Voice& voice, float* out, std::size_t frames);

    std::array<Voice, kVoices> voices_{};
};

}  // namespace engine
