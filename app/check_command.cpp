/*
 * Adds the subcommand that validates content and turns the error count into the exit status. The
 * work sits in a callback that CLI11 runs during the parse, after addCheckCommand has returned: it
 * shares ownership of the file list, while `common` and `exitStatus` are held by reference and
 * must outlive the parse.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/commands.hpp"
#include "platform/ads/house_ad_settings.hpp"
#include "platform/content/content_check.hpp"

namespace farm {

void addCheckCommand(CLI::App& app, const CommonOptions& common, int& exitStatus) {
    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App* check = app.add_subcommand(
        "check",
        "Validate scene files (every scene file and the build list under the content folder "
        "when none are named); print every error, exit non-zero if there is any");
    check->add_option("files", *files, "scene files to check");
    check->callback([&common, &exitStatus, files] {
        engine::ContentCheck result = engine::checkContent(common.contentDir, *files, std::cerr);
        // Naming files limits the check to them, and a folder without this file is not an error.
        if (files->empty() && std::filesystem::exists(std::filesystem::path(common.contentDir) /
                                                      engine::ads::HouseAdSettings::kFileName)) {
            // The house ads' settings are content too.
            std::vector<engine::ContentError> errors;
            engine::ads::readHouseAdSettings(common.contentDir, errors);
            for (const engine::ContentError& e : errors)
                std::cerr << e.format() << "\n";
            // Counts as one more file: 3 files without errors and 2 errors here print "checked 4
            // files: 2 errors" and give status 1.
            ++result.files;
            result.errors += static_cast<int>(errors.size());
        }
        std::cout << "checked " << result.files << (result.files == 1 ? " file: " : " files: ")
                  << (result.errors == 0 ? "no" : std::to_string(result.errors))
                  << (result.errors == 1 ? " error" : " errors") << "\n";
        exitStatus = result.errors == 0 ? 0 : 1;
    });
}

}  // namespace farm
