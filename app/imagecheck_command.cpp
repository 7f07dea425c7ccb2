#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/game_command.hpp"
#include "platform/desktop/screenshot.hpp"

namespace farm {
namespace {

// A cleared or blank frame has one colour (a few, with the window's edges) and no spread of
// brightness; even a plain menu with one line of text has more of both.
constexpr int kMinColours = 8;
constexpr double kMinSpread = 2;

}  // namespace

void addImageCheckCommand(CLI::App& app, int& exitStatus) {
    auto file = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "imagecheck", "Check that a screenshot shows a picture: not blank, not a single colour");
    command->add_option("file", *file, "PNG file")->required();
    command->callback([file, &exitStatus] {
        engine::ImageSummary s;
        if (!engine::summariseImage(*file, s)) {
            exitStatus = 1;
            return;
        }
        const bool ok = s.distinctColours >= kMinColours && s.lumaSpread >= kMinSpread;
        std::cout << *file << ": " << s.width << "x" << s.height << ", " << s.distinctColours
                  << " colours, brightness spread " << s.lumaSpread << ": "
                  << (ok ? "a picture" : "blank or nearly one colour") << "\n";
        exitStatus = ok ? 0 : 1;
    });
}

}  // namespace farm
