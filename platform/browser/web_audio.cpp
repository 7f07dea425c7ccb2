#include "platform/browser/web_audio.hpp"

#include <emscripten.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/log.hpp"

namespace engine {
namespace {

WebAudio* playing = nullptr;

// The largest block the page's node asks for at once.
constexpr int kMaxFrames = 4096;

// clang-format off
// Waits for the first gesture (browsers refuse sound before one), then makes the context and a
// node that pulls mixed frames from the wasm side. Each later gesture resumes a context the
// browser suspended on its own.
EM_JS(void, farm_audio_arm, (), {
    if (Module.farmAudio)
        return;
    const audio = { context: null, node: null, suspended: false };
    Module.farmAudio = audio;
    const start = () => {
        if (audio.context) {
            if (!audio.suspended && audio.context.state === "suspended")
                audio.context.resume();
            return;
        }
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            console.info("sound: this browser has no Web Audio; playing silent");
            return;
        }
        audio.context = new Context();
        audio.node = audio.context.createScriptProcessor(2048, 0, 2);
        audio.node.onaudioprocess = (event) => {
            const out = event.outputBuffer;
            const frames = out.length;
            const at = _farm_audio_mix(frames) >> 2;
            const left = out.getChannelData(0);
            const right = out.getChannelData(1);
            if (at === 0) {
                left.fill(0);
                right.fill(0);
                return;
            }
            const mixed = HEAPF32;
            for (let i = 0; i < frames; ++i) {
                left[i] = mixed[at + 2 * i];
                right[i] = mixed[at + 2 * i + 1];
            }
        };
        audio.node.connect(audio.context.destination);
        _farm_audio_started(audio.context.sampleRate | 0);
        if (audio.context.state === "suspended")
            audio.context.resume();
    };
    for (const kind of ["pointerdown", "touchend", "keydown", "click"])
        window.addEventListener(kind, start, true);
});

EM_JS(void, farm_audio_suspend, (int suspended), {
    const audio = Module.farmAudio;
    if (!audio)
        return;
    audio.suspended = !!suspended;
    if (!audio.context)
        return;
    if (suspended)
        audio.context.suspend();
    else
        audio.context.resume();
});

EM_JS(void, farm_audio_close, (), {
    const audio = Module.farmAudio;
    if (audio && audio.context) {
        audio.node.disconnect();
        audio.context.close();
    }
    Module.farmAudio = null;
});
// clang-format on

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const float* farm_audio_mix(int frames) {
    return playing ? playing->mix(frames) : nullptr;
}
EMSCRIPTEN_KEEPALIVE void farm_audio_started(int rate) {
    if (playing)
        playing->started(rate);
}
}

WebAudio::~WebAudio() {
    close();
}

void WebAudio::open() {
    playing = this;
    buffer_.assign(static_cast<std::size_t>(kMaxFrames) * 2, 0.0f);
    farm_audio_arm();
}

void WebAudio::close() {
    if (playing != this)
        return;
    farm_audio_close();
    playing = nullptr;
}

void WebAudio::setSuspended(bool suspended) {
    if (playing == this)
        farm_audio_suspend(suspended ? 1 : 0);
}

void WebAudio::started(int rate) {
    rate_ = rate > 0 ? rate : 44100;
    log::info("sound: Web Audio started at " + std::to_string(rate_) + " Hz");
}

const float* WebAudio::mix(int frames) {
    if (rate_ == 0 || frames <= 0 || frames > kMaxFrames)
        return nullptr;
    mixer_.mix(buffer_.data(), static_cast<std::size_t>(frames));
    return buffer_.data();
}

const PcmClip* WebAudio::samples(const AudioClip& clip) {
    auto it = clips_.find(&clip);
    if (it != clips_.end())
        return it->second.get();
    // Decoded when first played; a file that cannot be read stays silent from then on.
    std::optional<PcmClip> decoded = decodeOggFile(contentDir_ + "/" + clip.name(), rate_);
    auto stored = decoded ? std::make_unique<PcmClip>(std::move(*decoded)) : nullptr;
    return clips_.emplace(&clip, std::move(stored)).first->second.get();
}

void WebAudio::sync(const std::vector<AudioSource*>& sources) {
    // Clips are decoded at the context's rate, known only once the sound has started.
    if (rate_ == 0)
        return;
    voices_.sync(sources);
}

}  // namespace engine
