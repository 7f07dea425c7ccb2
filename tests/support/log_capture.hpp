/*
 * Swaps itself in as the log sink when built and restores the earlier sink when destroyed, so
 * nested captures must end in reverse order.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/log.hpp"

namespace testing_support {

// Collects log lines for the lifetime of the object.
class LogCapture final : public engine::LogSink {
public:
    LogCapture() : previous_(engine::log::setSink(this)) {}
    ~LogCapture() override { engine::log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;

    // Every level other than Error lands in infos, copied into a string.
    void write(engine::LogLevel level, std::string_view line) override {
        (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
    }

    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    engine::LogSink* previous_;
};

}  // namespace testing_support
