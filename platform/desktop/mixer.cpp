/*
 * Adds up the playing voices into one stereo buffer. The control methods only change a voice's
 * state; mix() reads that state and moves each playing voice forward. Clips are held by plain
 * pointer, so a clip must outlive its use by a voice.
 */
#include "platform/desktop/mixer.hpp"

#include <algorithm>

namespace engine {

void Mixer::play(std::size_t voice, const PcmClip* clip, bool loop, float volume) {
    Voice& v = voices_[voice];
    v.clip = clip;
    v.frame = 0;
    v.loop = loop;
    v.volume = volume;
    // mixVoice() relies on this: a looping clip of no frames would keep it in its loop for good.
    v.playing = clip != nullptr && clip->frames() > 0;
}

void Mixer::pause(std::size_t voice) {
    voices_[voice].playing = false;
}

void Mixer::resume(std::size_t voice) {
    Voice& v = voices_[voice];
    // After stop(), or once a clip has run out, the frame is 0 and the clip is still set, so
    // resume plays it from the start.
    v.playing = v.clip != nullptr && v.frame < v.clip->frames();
}

void Mixer::stop(std::size_t voice) {
    voices_[voice].playing = false;
    voices_[voice].frame = 0;
}

void Mixer::setVolume(std::size_t voice, float volume) {
    voices_[voice].volume = volume;
}

void Mixer::setLoop(std::size_t voice, bool loop) {
    voices_[voice].loop = loop;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (Voice& voice : voices_)
        if (voice.playing)
            mixVoice(voice, out, frames);
    // Limited only after all voices are summed, so loud voices together clip instead of leaving
    // the -1 to 1 range.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mixVoice(Voice& voice, float* out, std::size_t frames) {
    const std::vector<float>& samples = voice.clip->samples;
    const std::size_t length = voice.clip->frames();
    std::size_t written = 0;
    while (written < frames) {
        // Copies up to the clip's end or the buffer's, whichever is nearer. With 10 frames of the
        // clip left and 32 wanted, a loop writes 10, rewinds and goes on with 22.
        std::size_t run = std::min(frames - written, length - voice.frame);
        const float* from = samples.data() + voice.frame * 2;
        float* to = out + written * 2;
        for (std::size_t i = 0; i < run * 2; ++i)
            to[i] += from[i] * voice.volume;
        voice.frame += run;
        written += run;
        if (voice.frame < length)
            continue;
        voice.frame = 0;
        if (!voice.loop) {
            voice.playing = false;
            return;
        }
    }
}

}  // namespace engine
