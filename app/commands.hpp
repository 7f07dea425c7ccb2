#pragma once
#include <string>

namespace CLI {
class App;
}

namespace farm {

// Options every subcommand may use.
struct CommonOptions {
    std::string contentDir = FARM_CONTENT_DIR;
};

// Each subcommand lives in its own file and adds itself to the command line; its callback sets
// the program's exit status.
void addCheckCommand(CLI::App& app, const CommonOptions& common, int& exitStatus);
void addDocsCommand(CLI::App& app, int& exitStatus);

}  // namespace farm
