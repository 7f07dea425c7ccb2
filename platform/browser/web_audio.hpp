#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/mixer.hpp"
#include "platform/desktop/source_voices.hpp"

namespace engine {

class AudioClip;
class AudioSource;

// Sound through Web Audio: our own mixer (the desktop's), pulled by a script processor node on
// the page's one thread, so nothing is locked. Browsers let a page make sound only after the
// player has touched it: until the first touch, click or key the game runs silent, and the
// sources playing by then are heard from that moment.
class WebAudio {
public:
    explicit WebAudio(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Arms the start on the first touch. Only one WebAudio plays at a time.
    void open();
    void close();
    // The page is hidden or shown again: the sound stops and comes back with it.
    void setSuspended(bool suspended);
    void sync(const std::vector<AudioSource*>& sources);

    // Called by the page's audio node: `frames` interleaved stereo frames, mixed now.
    const float* mix(int frames);
    // Called by the page once the audio context runs, with its sample rate.
    void started(int rate);

private:
    const PcmClip* samples(const AudioClip& clip);

    std::string contentDir_;
    int rate_ = 0;  // 0 until the browser lets the sound start
    Mixer mixer_;
    SourceVoices voices_{mixer_, [this](const AudioClip& clip) { return samples(clip); }};
    std::unordered_map<const AudioClip*, std::unique_ptr<PcmClip>> clips_;
    std::vector<float> buffer_;
};

}  // namespace engine
