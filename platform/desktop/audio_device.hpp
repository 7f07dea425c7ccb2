#pragma once
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/desktop/mixer.hpp"
#include "platform/desktop/source_voices.hpp"

namespace engine {

class AudioClip;
class AudioSource;

// The sound card, fed by our mixer, which plays what the world's audio sources report. Without a
// device the game runs silent.
//
// Opening a device can take a tenth of a second (longer still to find out there is none), so it
// is opened on a thread of its own while the game starts; until it is open, what the sources
// play is not heard, and the first sync after it opens picks them up.
class AudioDevice {
public:
    explicit AudioDevice(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts opening the device in the background; one info line if none opens.
    void openInBackground();
    void close();
    bool isOpen() const { return open_.load(std::memory_order_acquire); }
    // Still looking for a device in the background.
    bool opening() const { return opening_.load(std::memory_order_acquire); }
    void sync(const std::vector<AudioSource*>& sources);

private:
    bool open();
    static void fill(void* self, unsigned char* stream, int bytes);
    const PcmClip* samples(const AudioClip& clip);

    std::string contentDir_;
    std::uint32_t device_ = 0;  // written by the opening thread before open_ is set
    std::atomic<bool> open_{false};
    std::atomic<bool> opening_{false};
    std::thread opener_;
    int rate_ = 44100;
    Mixer mixer_;
    SourceVoices voices_{mixer_, [this](const AudioClip& clip) { return samples(clip); }};
    std::unordered_map<const AudioClip*, std::unique_ptr<PcmClip>> clips_;
};

}  // namespace engine
