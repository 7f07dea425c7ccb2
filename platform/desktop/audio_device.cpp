#include "platform/desktop/audio_device.hpp"

#include <SDL.h>

#include "platform/audio/audio_source.hpp"
#include "platform/log.hpp"

namespace engine {

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("desktop: no audio (") + SDL_GetError() + "), running silent");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log::info(std::string("desktop: no audio device (") + SDL_GetError() + "), running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void AudioDevice::fill(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    device.mixer_.mix(reinterpret_cast<float*>(stream),
                      static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

const PcmClip* AudioDevice::samples(const AudioClip& clip) {
    auto it = clips_.find(&clip);
    if (it != clips_.end())
        return it->second.get();
    // Decoded when first played; a file that cannot be read stays silent from then on.
    std::optional<PcmClip> decoded = decodeOggFile(contentDir_ + "/" + clip.name(), rate_);
    auto stored = decoded ? std::make_unique<PcmClip>(std::move(*decoded)) : nullptr;
    return clips_.emplace(&clip, std::move(stored)).first->second.get();
}

AudioDevice::Voice* AudioDevice::voiceFor(const AudioSource& source, bool allocate) {
    Voice* spare = nullptr;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].source == source.handle())
            return &voices_[i];
        if (!spare && !Entity::resolve(voices_[i].source))
            spare = &voices_[i];
    }
    if (!allocate || !spare)
        return nullptr;
    *spare = Voice{};
    spare->source = source.handle();
    return spare;
}

void AudioDevice::sync(const std::vector<AudioSource*>& sources) {
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    for (Voice& voice : voices_)
        voice.seen = false;
    for (const AudioSource* source : sources)
        if (Voice* voice = voiceFor(*source, source->isPlaying())) {
            voice->seen = true;
            follow(*voice, static_cast<std::size_t>(voice - voices_.data()), *source);
        }
    // Sources that went inactive or were destroyed fall silent and free their voice.
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].seen && voices_[i].source != Handle{}) {
            mixer_.stop(i);
            voices_[i] = Voice{};
        }
    SDL_UnlockAudioDevice(device_);
}

void AudioDevice::follow(Voice& voice, std::size_t index, const AudioSource& source) {
    const AudioClip* clip = source.clip();
    const double time = source.time();
    if (!clip || (!source.isPlaying() && !source.isPaused())) {
        mixer_.stop(index);
        voice.started = false;
        voice.paused = false;
    } else if (source.isPaused()) {
        mixer_.pause(index);
        voice.paused = true;
    } else if (!voice.started || clip != voice.clip || time + 0.02 < voice.lastTime) {
        // A start, a new clip, or a play that went back to the beginning.
        mixer_.play(index, samples(*clip), source.loop, source.volume());
        voice.started = true;
        voice.paused = false;
    } else if (voice.paused) {
        mixer_.resume(index);
        voice.paused = false;
    }
    // A clip that ran out in the mixer a moment before its source noticed is left finished.
    mixer_.setVolume(index, source.volume());
    mixer_.setLoop(index, source.loop);
    voice.clip = clip;
    voice.lastTime = time;
}

}  // namespace engine
