#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/mixer.hpp"
#include "platform/desktop/source_voices.hpp"

namespace engine {

class AudioClip;
class AudioSource;

// The sound card, fed by our mixer, which plays what the world's audio sources report. Without a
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
    static void fill(void* self, unsigned char* stream, int bytes);
    const PcmClip* samples(const AudioClip& clip);

    std::string contentDir_;
    std::uint32_t device_ = 0;
    int rate_ = 44100;
    Mixer mixer_;
    SourceVoices voices_{mixer_, [this](const AudioClip& clip) { return samples(clip); }};
    std::unordered_map<const AudioClip*, std::unique_ptr<PcmClip>> clips_;
};

}  // namespace engine
