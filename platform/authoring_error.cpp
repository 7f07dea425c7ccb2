/*
 * Words the errors for wrong content: two functions throw them as AuthoringError, while
 * logAbandoned writes a caught exception to the log and returns.
 */
#include "platform/authoring_error.hpp"

#include "platform/log.hpp"

namespace engine {

void throwIndexOutOfRange(std::string_view list, long long index, std::size_t size) {
    // Index 5 in a list "crops" of 3 reads "index 5 is outside crops (3 entries)".
    throw AuthoringError("index " + std::to_string(index) + " is outside " + std::string(list) +
                         " (" + std::to_string(size) + " entries)");
}

void logAbandoned(std::string_view context, const std::exception& error) {
    std::string line(context);
    if (!line.empty())
        line += ": ";
    line += error.what();
    log::error(line);
}

}  // namespace engine

#include "platform/ref.hpp"

namespace engine {
void throwMissingReference(const char* label) {
    // A null label is allowed and leaves the message without a suffix.
    throw AuthoringError(std::string("missing reference") +
                         (label ? std::string(": ") + label : ""));
}
}  // namespace engine
