#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

// Where log lines go. The desktop writes to stderr; tests swap in a capturing sink.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

namespace log {
void info(std::string_view line);
void error(std::string_view line);
// Installs a sink and returns the previous one; nullptr restores the stderr sink.
LogSink* setSink(LogSink* sink);
}  // namespace log

// Sends the lines to `sink` for the lifetime of the object, then to the sink before it.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink) : previous_(log::setSink(&sink)) {}
    ~ScopedLogSink() { log::setSink(previous_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous_;
};

}  // namespace engine
