#include "platform/desktop/source_voices.hpp"

#include "platform/audio/audio_source.hpp"

namespace engine {

SourceVoices::Voice* SourceVoices::voiceFor(const AudioSource& source, bool allocate) {
    Voice* spare = nullptr;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].source == source.handle())
            return &voices_[i];
        if (!spare && !voices_[i].source)
            spare = &voices_[i];
    }
    if (!allocate || !spare)
        return nullptr;
    *spare = Voice{};
    spare->source = source.handle();
    return spare;
}

void SourceVoices::sync(const std::vector<AudioSource*>& sources) {
    for (Voice& voice : voices_)
        voice.seen = false;
    for (const AudioSource* source : sources)
        if (Voice* voice = voiceFor(*source, source->isPlaying() && source->clip())) {
            voice->seen = true;
            follow(*voice, static_cast<std::size_t>(voice - voices_.data()), *source);
        }
    // Sources that went inactive or were destroyed fall silent and free their voice.
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].seen && voices_[i].source != Handle{}) {
            mixer_.stop(i);
            voices_[i] = Voice{};
        }
}

void SourceVoices::follow(Voice& voice, std::size_t index, const AudioSource& source) {
    const AudioClip* clip = source.clip();
    const double time = source.time();
    if (!clip || (!source.isPlaying() && !source.isPaused())) {
        mixer_.stop(index);
        voice = Voice{};  // free for the next source that plays
        return;
    }
    if (source.isPaused()) {
        mixer_.pause(index);
        voice.paused = true;
    } else if (!voice.started || clip != voice.clip || time + 0.02 < voice.lastTime) {
        // A start, a new clip, or a play that went back to the beginning.
        mixer_.play(index, samples_(*clip), source.loop, source.volume());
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
