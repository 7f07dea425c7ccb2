/*
 * Binds the autopilot's command-line flags directly to the fields of the caller's options object,
 * which must therefore outlive the parse.
 */
#include <CLI/CLI.hpp>

#include "app/autoplay/autoplay.hpp"

namespace farm {

void addAutoplayOptions(CLI::App& app, AutoplayOptions& options) {
    app.add_flag("--autoplay", options.enabled,
                 "a bot plays the selected level and every one after it, printing a line per "
                 "finished level; exit status 3 when it gets stuck");
    // Zero, the default meaning no limit, is refused when typed; leaving the flag out is how to
    // get it.
    app.add_option("--levels", options.levels, "with --autoplay: stop after this many levels")
        ->check(CLI::PositiveNumber);
    app.add_flag("--shop", options.shop,
                 "with --autoplay: after each level, go round the farmer and tractor screens "
                 "and buy and choose the cheapest one the coins cover");
}

}  // namespace farm
