/*
 * Builds the command line, parses it, then either runs the game or returns the status a subcommand
 * set. The option structs and `exitStatus` are bound by reference, so they must outlast the parse.
 */
#include <CLI/CLI.hpp>

#include "app/autoplay/autoplay.hpp"
#include "app/commands.hpp"
#include "app/game_command.hpp"

int main(int argc, char** argv) {
    CLI::App app{"farm: the farming game and its content tools"};
    app.require_subcommand(0, 1);  // none: play the game
    farm::CommonOptions common;
    app.add_option("--content", common.contentDir, "the content folder")->capture_default_str();

    int exitStatus = 0;
    farm::addCheckCommand(app, common, exitStatus);
    farm::addDocsCommand(app, exitStatus);
    farm::addImageCheckCommand(app, exitStatus);
    farm::GameOptions game;
    farm::addGameOptions(app, game);
    farm::AutoplayOptions autoplay;
    farm::addAutoplayOptions(app, autoplay);
    farm::addPrefsCommand(app, game, exitStatus);
    farm::addRewardsCommand(app, common, exitStatus);

    // Subcommand callbacks run inside this macro, which also returns from main on a parse error or
    // --help.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) {
        // Tested first, so --replay wins over --autoplay.
        if (game.replay)
            return farm::runReplay(common, game);
        return autoplay.enabled ? farm::runAutoplay(common, game, autoplay)
                                : farm::runGame(common, game);
    }
    return exitStatus;
}
