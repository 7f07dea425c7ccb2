/*
 * Loads a whole file into one string and assembles fixed-width integers from its bytes by
 * shifting, so results do not depend on the byte order of the host. The integer readers do no
 * bounds checks of their own.
 */
#include "platform/app/binary_file.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

std::string readBinaryFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t readLe32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    // Going from the highest byte down makes the byte at `at` the lowest: 01 02 00 00 gives
    // 0x0201, or 513. The unsigned cast stops bytes of 0x80 and above from sign-extending.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t readLe16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::uint64_t readLe64(const std::string& b, std::size_t at) {
    return static_cast<std::uint64_t>(readLe32(b, at)) |
           (static_cast<std::uint64_t>(readLe32(b, at + 4)) << 32);
}

std::uint32_t readBe32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace engine
