#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The preference file inside the data directory.
inline constexpr const char* prefsFileName = "prefs.sqlite3";

// Reads one environment variable; nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Where the game keeps its data, first found wins: the --data-dir flag, FARM_DATA_DIR,
// $XDG_DATA_HOME/farm, $HOME/.local/share/farm (empty values count as unset). The directory is
// created with its parents if missing; when that fails, an error line says so and the path is
// still returned, and the preference store then falls back to memory.
std::filesystem::path resolveDataDir(const std::optional<std::string>& flagValue);
// The same choice, for commands that only read: nothing is created.
std::filesystem::path locateDataDir(const std::optional<std::string>& flagValue);
std::filesystem::path resolveDataDir(const std::optional<std::string>& flagValue,
                                     const EnvLookup& env);

}  // namespace engine
