#pragma once
#include <string_view>

#include "platform/log.hpp"

namespace engine {

// Log lines on the browser's console: information as information, errors as errors (stderr
// would make every line an error there).
class ConsoleLogSink final : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;
};

}  // namespace engine
