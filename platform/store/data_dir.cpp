/*
 * Picks the data directory from a flag or the environment. Both public ways in share one chooser
 * that only computes a path; resolving then creates the directory, while locating leaves the disk
 * alone. The environment comes in as a function, so a caller can supply its own lookup.
 */
#include "platform/store/data_dir.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> processEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Without this, a variable set to "" would end the search with an empty path.
std::optional<fs::path> nonEmpty(const std::optional<std::string>& value) {
    return value && !value->empty() ? std::optional<fs::path>(*value) : std::nullopt;
}

fs::path chooseDataDir(const std::optional<std::string>& flagValue, const EnvLookup& env) {
    if (auto flag = nonEmpty(flagValue))
        return *flag;
    // Taken as given: a relative path counts from the working directory, unlike XDG_DATA_HOME
    // below.
    if (auto farm = nonEmpty(env("FARM_DATA_DIR")))
        return *farm;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = nonEmpty(env("XDG_DATA_HOME")); xdg && xdg->is_absolute())
        return *xdg / "farm";
    if (auto home = nonEmpty(env("HOME")))
        return *home / ".local" / "share" / "farm";
    // No home at all (a bare service account): keep the data beside the working directory.
    return fs::path("farm-data");
}

}  // namespace

fs::path resolveDataDir(const std::optional<std::string>& flagValue) {
    return resolveDataDir(flagValue, processEnv);
}

fs::path locateDataDir(const std::optional<std::string>& flagValue) {
    return chooseDataDir(flagValue, processEnv);
}

fs::path resolveDataDir(const std::optional<std::string>& flagValue, const EnvLookup& env) {
    const fs::path dir = chooseDataDir(flagValue, env);
    // An existing directory leaves `error` clear, and a file system failure lands in it instead of
    // throwing.
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        log::error("data dir: could not create " + dir.string() + " (" + error.message() + ")");
    return dir;
}

}  // namespace engine
