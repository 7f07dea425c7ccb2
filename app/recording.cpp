/*
 * Opens the input recorder with the seed, scene, ad mode and preferences that a replay starts
 * from.
 */
#include "app/recording.hpp"

#include "app/game_command.hpp"
#include "platform/log.hpp"

namespace farm {

std::unique_ptr<engine::InputRecorder> startRecording(const GameOptions& options,
                                                      const engine::PrefStore& prefs,
                                                      bool& failed) {
    failed = false;
    if (!options.record)
        return nullptr;
    engine::RunStart start;
    start.seed = options.seed;
    start.scene = options.scene;
    start.ads = options.ads;
    // Has to be taken before the game runs and changes the preferences.
    start.prefs = prefs.entries();
    std::string error;
    auto recorder = engine::InputRecorder::create(*options.record, start, error);
    // Null also means that no recording was asked for, so callers tell the two apart by `failed`.
    if (!recorder) {
        engine::log::error("--record: " + error);
        failed = true;
    }
    return recorder;
}

}  // namespace farm
