#include "platform/desktop/audio_device.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include "platform/audio/audio_source.hpp"
#include "platform/desktop/sdl_subsystems.hpp"
#include "platform/log.hpp"

namespace engine {
namespace {

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card alsa-lib writes its own lines to the terminal while SDL
// looks for one; we say it once, in our own words, instead.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(&quietAlsaError);
}

}  // namespace

AudioDevice::~AudioDevice() {
    close();
}

void AudioDevice::openInBackground() {
    if (opener_.joinable() || isOpen())
        return;
    opening_.store(true, std::memory_order_release);
    opener_ = std::thread([this] {
        if (open())
            open_.store(true, std::memory_order_release);
        opening_.store(false, std::memory_order_release);
    });
}

bool AudioDevice::open() {
    quietAlsa();
    if (!sdl::startSubsystems(SDL_INIT_AUDIO)) {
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
        sdl::stopSubsystems(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (opener_.joinable())
        opener_.join();
    open_.store(false, std::memory_order_release);
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    sdl::stopSubsystems(SDL_INIT_AUDIO);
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

void AudioDevice::sync(const std::vector<AudioSource*>& sources) {
    if (!isOpen())
        return;
    // The mixer runs on SDL's audio thread; it waits while the voices change.
    SDL_LockAudioDevice(device_);
    voices_.sync(sources);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
