/*
 * Reads a content file into memory in one piece, after checking that it exists, is a regular file
 * and keeps to the size limit. Both public functions rest on measure, whose empty result means
 * that nothing is wrong. File system failures are collected as error codes and returned as text.
 */
#include "platform/content/content_file.hpp"

#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::string measure(const std::filesystem::path& file, std::uintmax_t& size) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // Tested before ec, since a missing file may set ec too and would then get the system's
    // wording.
    if (status.type() == std::filesystem::file_type::not_found)
        return "does not exist";
    if (ec)
        return ec.message();
    if (status.type() == std::filesystem::file_type::directory)
        return "is a folder, not a file";
    if (status.type() != std::filesystem::file_type::regular)
        return "is not a regular file";
    size = std::filesystem::file_size(file, ec);
    if (ec)
        return ec.message();
    if (size > kMaxContentFileBytes)
        return "is " + std::to_string(size) + " bytes, more than the " +
               std::to_string(kMaxContentFileBytes) + " a content file may have";
    return "";
}

}  // namespace

std::string contentFileProblem(const std::filesystem::path& file) {
    std::uintmax_t size = 0;
    return measure(file, size);
}

bool readContentFile(const std::filesystem::path& file, std::string& text, std::string& problem) {
    std::uintmax_t size = 0;
    problem = measure(file, size);
    if (!problem.empty())
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return false;
    }
    // What was measured is what is read: a file that grows meanwhile is cut at its old size.
    text.assign(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank after it was measured gives a shorter text. Such a short read sets
    // failbit but not badbit, so it still counts as a success below.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        problem = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace engine
