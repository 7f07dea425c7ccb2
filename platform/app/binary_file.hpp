#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The bytes of a file, or a std::runtime_error naming it when it cannot be read.
std::string readBinaryFile(const std::filesystem::path& file);

// Little- and big-endian reads at `at`; the caller checks the range first.
std::uint32_t readLe32(const std::string& bytes, std::size_t at);
std::uint16_t readLe16(const std::string& bytes, std::size_t at);
std::uint64_t readLe64(const std::string& bytes, std::size_t at);
std::uint32_t readBe32(const std::string& bytes, std::size_t at);

}  // namespace engine
