#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Content files larger than this are refused before they are read: the biggest shipped file is a
// few hundred kilobytes.
inline constexpr std::uintmax_t kMaxContentFileBytes = 32u << 20;

// Why `file` cannot be read as a content file ("is a folder, not a file", the system's reason
// for a name too long or a loop of symbolic links, ...), or "" when it can. Never throws.
std::string contentFileProblem(const std::filesystem::path& file);

// Reads a whole content file into `text`; false with `problem` set when it cannot. Never throws.
bool readContentFile(const std::filesystem::path& file, std::string& text, std::string& problem);

}  // namespace engine
