#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Validates scene files as a load would, writing every error as one line
// `file:line:column: json-path: message`. Without files it checks the build list and every
// "*.scene.json" under the content folder. Returns the number of errors.
struct ContentCheck {
    int files = 0;
    int errors = 0;
};
ContentCheck checkContent(const std::filesystem::path& contentDir,
                          const std::vector<std::string>& files, std::ostream& out);

}  // namespace engine
