#include <CLI/CLI.hpp>

#include "app/autoplay/autoplay.hpp"

namespace farm {

void addAutoplayOptions(CLI::App& app, AutoplayOptions& options) {
    app.add_flag("--autoplay", options.enabled,
                 "a bot plays the selected level and every one after it, printing a line per "
                 "finished level; exit status 3 when it gets stuck");
    app.add_option("--levels", options.levels, "with --autoplay: stop after this many levels")
        ->check(CLI::PositiveNumber);
}

}  // namespace farm
