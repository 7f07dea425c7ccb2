/*
 * Derives playback from a state and a start time on the world's real clock instead of advancing a
 * position. Enabling adds the source to the world's audio list and may start it; disabling stops
 * it and takes it out. Running out is noticed only when asked, so the state stays Playing after a
 * clip has ended.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume_)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op<&AudioSource::play>("Play")
        .op<&AudioSource::pause>("Pause")
        .op<&AudioSource::stop>("Stop")
        .op<&AudioSource::setVolume>("SetVolume");
}
static const Registration<AudioSource> registration("AudioSource");

double AudioSource::now() const {
    return isAttached() ? world().time().realTime : 0.0;
}

void AudioSource::setClip(const AudioClip* clip) {
    if (clip == clip_.get())
        return;
    // Stopping also clears the pause position, so the new clip cannot resume at the old one's
    // place.
    stop();
    clip_ = AssetRef<AudioClip>(clip, clip_.label());
}

void AudioSource::play() {
    if (!clip_)
        return;
    if (state_ == State::Paused) {
        // Backdates the start: paused at 3 s and resumed at real time 10, it becomes 7, and
        // elapsed() continues from 3.
        startedAt_ = now() - pausedAt_;
    } else {
        startedAt_ = now();
    }
    state_ = State::Playing;
}

void AudioSource::pause() {
    // A clip that has run out does not count as playing, so it cannot be paused and the next
    // play() starts it afresh.
    if (!isPlaying())
        return;
    // Must be read before the state changes, because time() returns the old pausedAt_ once paused.
    pausedAt_ = time();
    state_ = State::Paused;
}

void AudioSource::stop() {
    state_ = State::Stopped;
    pausedAt_ = 0;
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing || !clip_)
        return false;
    return loop || elapsed() < clip_->length;
}

double AudioSource::time() const {
    switch (state_) {
        case State::Stopped:
            return 0;
        case State::Paused:
            return pausedAt_;
        case State::Playing:
            break;
    }
    if (!isPlaying())
        return 0;  // ran out on its own
    double length = clip_->length;
    double position = elapsed();
    // The length check avoids fmod by zero, which would yield NaN.
    return loop && length > 0 ? std::fmod(position, length) : position;
}

void AudioSource::setVolume(float volume) {
    // Not a number would pass the clamp and turn every voice mixed with this one into noise.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::onEnable() {
    world().audio().add(*this);
    if (playOnAwake)
        play();
}

void AudioSource::onDisable() {
    stop();
    world().audio().remove(*this);
}

}  // namespace engine
