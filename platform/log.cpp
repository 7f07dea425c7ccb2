#include "platform/log.hpp"

#include <cstdio>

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

}  // namespace

namespace log {
void info(std::string_view line) {
    currentSink->write(LogLevel::Info, line);
}
void error(std::string_view line) {
    currentSink->write(LogLevel::Error, line);
}
LogSink* setSink(LogSink* sink) {
    LogSink* previous = currentSink;
    currentSink = sink ? sink : &stderrSink;
    return previous;
}
}  // namespace log

}  // namespace engine
