#include "platform/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
    }
};

StderrSink stderrSink;
LogSink* currentSink = &stderrSink;
// Lines come from the main thread and from the ad service's thread; one line is written whole
// before the next, and a sink is never swapped under a writer.
std::mutex sinkMutex;

void write(LogLevel level, std::string_view line) {
    const std::lock_guard<std::mutex> lock(sinkMutex);
    currentSink->write(level, line);
}

}  // namespace

namespace log {
void info(std::string_view line) {
    write(LogLevel::Info, line);
}
void error(std::string_view line) {
    write(LogLevel::Error, line);
}
LogSink* setSink(LogSink* sink) {
    const std::lock_guard<std::mutex> lock(sinkMutex);
    LogSink* previous = currentSink;
    currentSink = sink ? sink : &stderrSink;
    return previous;
}
}  // namespace log

}  // namespace engine
