#pragma once
#include <string>

namespace engine {

// Seconds of sound in an Ogg Vorbis or a RIFF WAVE file, read from its headers alone (no
// decoding). A std::runtime_error says what is wrong with a file that is neither.
double oggVorbisLength(const std::string& bytes);
double waveLength(const std::string& bytes);

}  // namespace engine
