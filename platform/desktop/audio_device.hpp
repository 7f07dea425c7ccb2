#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/mixer.hpp"
#include "platform/entity.hpp"

namespace engine {

class AudioClip;
class AudioSource;

// The sound card, fed by our mixer. Each frame the world's audio sources are matched to mixer
// voices and what they report (clip, playing, paused, volume, loop) is carried over. Without a
// device the game runs silent.
class AudioDevice {
public:
    explicit AudioDevice(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False, with one info line, when no device opens.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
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
    static void fill(void* self, unsigned char* stream, int bytes);
    const PcmClip* samples(const AudioClip& clip);
    Voice* voiceFor(const AudioSource& source, bool allocate);
    void follow(Voice& voice, std::size_t index, const AudioSource& source);

    std::string contentDir_;
    std::uint32_t device_ = 0;
    int rate_ = 44100;
    Mixer mixer_;
    std::array<Voice, Mixer::kVoices> voices_{};
    std::unordered_map<const AudioClip*, std::unique_ptr<PcmClip>> clips_;
};

}  // namespace engine
