/*
 * Finds a sound's length from a sample count and a sample rate. For Ogg Vorbis the rate comes from
 * the first packet and the count from the last page; for WAVE a walk over the chunks collects the
 * format and then divides the size of the data chunk.
 */
#include "platform/audio/clip_length.hpp"

#include <stdexcept>

#include "platform/app/binary_file.hpp"

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // bytes before an Ogg page's segment table

}  // namespace

double oggVorbisLength(const std::string& bytes) {
    if (bytes.size() < kPageHeader || bytes.compare(0, 4, "OggS") != 0)
        throw std::runtime_error("not an Ogg file (no \"OggS\" at its start)");
    std::size_t segments = static_cast<unsigned char>(bytes[26]);
    // The segment table takes one byte per segment, so with 1 segment the first packet starts at
    // byte 28.
    std::size_t packet = kPageHeader + segments;
    // The identification header: 0x01 "vorbis", version, channels, sample rate.
    if (bytes.size() < packet + 16 || bytes[packet] != 1 ||
        bytes.compare(packet + 1, 6, "vorbis") != 0)
        throw std::runtime_error("an Ogg file without a Vorbis stream");
    // The rate follows 7 bytes of packet type and name, 4 of version and 1 of channel count.
    std::uint32_t rate = readLe32(bytes, packet + 12);
    if (rate == 0)
        throw std::runtime_error("a Vorbis stream with a sample rate of 0");
    // The last page's granule position counts the samples of the whole stream.
    std::size_t last = bytes.rfind("OggS");
    // The granule position fills bytes 6 to 13 of the page, so 14 bytes must be present.
    if (last == std::string::npos || last + 14 > bytes.size())
        throw std::runtime_error("an Ogg file whose last page is cut short");
    std::uint64_t samples = readLe64(bytes, last + 6);
    return static_cast<double>(samples) / rate;
}

double waveLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("not a WAVE file (no \"RIFF\"/\"WAVE\" header)");
    std::uint32_t rate = 0;
    std::uint32_t frameBytes = 0;
    // Each chunk starts with a 4-byte name and a 4-byte size, and chunks of other kinds are
    // stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = readLe32(bytes, at + 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 24 <= bytes.size()) {
            std::uint16_t channels = readLe16(bytes, at + 10);
            rate = readLe32(bytes, at + 12);
            std::uint16_t bits = readLe16(bytes, at + 22);
            // Bits round up to whole bytes per sample: 2 channels of 12 bits make 4 bytes a frame.
            frameBytes = channels * ((bits + 7u) / 8u);
        } else if (bytes.compare(at, 4, "data") == 0) {
            if (rate == 0 || frameBytes == 0)
                throw std::runtime_error("a WAVE file whose data comes before a usable format");
            // The integer division drops a partial frame; 176400 bytes in 4-byte frames at 44100
            // Hz give 1 second.
            return static_cast<double>(size / frameBytes) / rate;
        }
        // Chunks are padded to an even length, so a size of 5 advances by 14 with the header.
        at += 8 + size + (size & 1u);
    }
    throw std::runtime_error("a WAVE file without a data chunk");
}

}  // namespace engine
