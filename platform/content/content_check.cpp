/*
 * Collects scene files, either the caller's list or those found by walking the content folder,
 * hands each to checkSceneFile and prints the errors that come back, one per line. A single Assets
 * table serves the whole run, so scenes that name the same asset share it. The counts of files and
 * errors are summed on the way and returned together.
 */
#include "platform/content/content_check.hpp"

#include <algorithm>

#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/scenes/build_list.hpp"

namespace engine {
namespace {

constexpr const char* kSceneSuffix = ".scene.json";

// A failing walk ends without an error of its own: a folder that cannot be opened gives an empty
// list.
std::vector<std::filesystem::path> sceneFilesUnder(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code statusError;
        // The name must be longer than the suffix, which also keeps the subtraction below from
        // wrapping.
        if (it->is_regular_file(statusError) && name.size() > std::string(kSceneSuffix).size() &&
            name.compare(name.size() - std::string(kSceneSuffix).size(), std::string::npos,
                         kSceneSuffix) == 0)
            found.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

ContentCheck checkContent(const std::filesystem::path& contentDir,
                          const std::vector<std::string>& files, std::ostream& out) {
    ContentCheck result;
    Assets assets(contentDir);
    auto report = [&](const std::vector<ContentError>& errors) {
        for (const ContentError& e : errors)
            out << e.format() << "\n";
        result.errors += static_cast<int>(errors.size());
    };
    std::vector<std::pair<std::filesystem::path, std::string>> toCheck;
    if (files.empty()) {
        std::vector<ContentError> listErrors;
        BuildList::read(contentDir, listErrors);
        report(listErrors);
        // The build list counts as a file, so a folder with three scenes gives 4.
        ++result.files;
        for (const auto& file : sceneFilesUnder(contentDir))
            toCheck.emplace_back(file, file.lexically_normal().string());
    } else {
        for (const std::string& file : files)
            toCheck.emplace_back(file, file);
    }
    for (const auto& [file, shown] : toCheck) {
        report(checkSceneFile(file, shown, assets));
        ++result.files;
    }
    return result;
}

}  // namespace engine
