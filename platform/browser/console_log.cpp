/*
 * Writes each log line to the browser's console, passing pointer and length because a string_view
 * need not end in a zero; errors go to console.error, other levels to console.info.
 */
#include "platform/browser/console_log.hpp"

#include <emscripten.h>

#include <string>

namespace engine {
namespace {

// clang-format off
EM_JS(void, farm_console_write, (int error, const char* line, int length), {
    const text = UTF8ToString(line, length);
    if (error)
        console.error("error: " + text);
    else
        console.info(text);
});
// clang-format on

}  // namespace

void ConsoleLogSink::write(LogLevel level, std::string_view line) {
    farm_console_write(level == LogLevel::Error ? 1 : 0, line.data(),
                       static_cast<int>(line.size()));
}

}  // namespace engine
