/*
 * Enters and removes sources through the slot each one carries, so repeated calls change nothing.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/audio_source.hpp"

namespace engine {

void Audio::add(AudioSource& source) {
    sources_.add(source, source.slot_);
}

void Audio::remove(AudioSource& source) {
    sources_.remove(source.slot_);
}

}  // namespace engine
