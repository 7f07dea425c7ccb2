#pragma once
#include <memory>

#include "platform/replay/input_log.hpp"

namespace farm {

struct GameOptions;

// The recorder `--record FILE` asks for, or null when it does not. `failed` is set, after an
// error line, when the file cannot be written: the run then does not start.
std::unique_ptr<engine::InputRecorder> startRecording(const GameOptions& options,
                                                      const engine::PrefStore& prefs, bool& failed);

}  // namespace farm
