#include <CLI/CLI.hpp>

#include "app/commands.hpp"

int main(int argc, char** argv) {
    CLI::App app{"farm: the farming game and its content tools"};
    app.require_subcommand(1);
    farm::CommonOptions common;
    app.add_option("--content", common.contentDir, "the content folder")->capture_default_str();

    int exitStatus = 0;
    farm::addCheckCommand(app, common, exitStatus);
    farm::addDocsCommand(app, exitStatus);

    CLI11_PARSE(app, argc, argv);
    return exitStatus;
}
