#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.hpp"

namespace engine {

// The scenes of the build, in order, as content/build.json lists them:
//
//   { "scenes": [ { "name": "MainMenu", "file": "scenes/MainMenu.scene.json" }, ... ] }
//
// A scene's build index is its place in the list.
class BuildList {
public:
    struct Entry {
        std::string name;
        std::string file;  // under the content folder
    };

    static constexpr const char* kFileName = "build.json";

    // Reads the list; problems (a missing file, a repeated name) go to `errors` and the entries
    // that are usable are kept.
    static BuildList read(const std::filesystem::path& contentDir,
                          std::vector<ContentError>& errors);
    // The same from the text of the list; scene files are looked for under `contentDir`.
    static BuildList parse(std::string_view text, const std::filesystem::path& contentDir,
                           std::vector<ContentError>& errors);

    const std::vector<Entry>& scenes() const { return scenes_; }
    int indexOf(const std::string& name) const;
    const Entry* at(int buildIndex) const;
    std::string names() const;

private:
    std::vector<Entry> scenes_;
};

}  // namespace engine
