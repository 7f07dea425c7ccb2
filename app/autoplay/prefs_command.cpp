/*
 * Registers a subcommand that opens the preference store read-only, reports floats JSON cannot
 * express, and prints the entries to standard output. The work runs in a callback while the
 * command line is parsed, so the outcome reaches the caller only through exitStatus.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplay.hpp"
#include "app/autoplay/prefs_json.hpp"
#include "app/game_command.hpp"
#include "platform/log.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"

namespace farm {
namespace {

// NaN and both infinities are reported; integer entries are skipped because get_if gives null for
// them. The export goes on afterwards and still ends with status 0.
void warnAboutNonNumbers(const std::vector<engine::PrefStore::Entry>& entries) {
    for (const auto& entry : entries)
        if (const float* value = std::get_if<float>(&entry.value); value && !std::isfinite(*value))
            engine::log::error("prefs: \"" + entry.key +
                               "\" holds a float that is not a number; written as null");
}

}  // namespace

void addPrefsCommand(CLI::App& app, const GameOptions& game, int& exitStatus) {
    // Shared with the callback, because the parser fills this string in after the registering
    // function has returned.
    auto dataDir = std::make_shared<std::optional<std::string>>();
    CLI::App* prefs = app.add_subcommand(
        "prefs",
        "Print every saved preference as one JSON object with sorted keys; the store is only "
        "read, and a store that cannot be read is an error");
    prefs->add_option("--data-dir", *dataDir,
                      "folder of the saved preferences (default as for playing)");
    // The game options and exitStatus are captured by reference, so both must still exist when the
    // parse runs this.
    prefs->callback([&game, &exitStatus, dataDir] {
        // Reading changes nothing: no folder is made, no file created or moved aside.
        const std::filesystem::path dir =
            engine::locateDataDir(dataDir->has_value() ? *dataDir : game.dataDir);
        std::string problem;
        std::unique_ptr<engine::PrefStore> store =
            engine::SqlitePrefStore::openReadOnly((dir / engine::prefsFileName).string(), problem);
        if (!store) {
            engine::log::error("prefs: cannot read " + problem);
            exitStatus = 1;
            return;
        }
        const std::vector<engine::PrefStore::Entry> entries = store->entries();
        warnAboutNonNumbers(entries);
        std::printf("%s\n", prefsJson(entries).c_str());
        exitStatus = 0;
    });
}

}  // namespace farm
