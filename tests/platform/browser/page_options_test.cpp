/*
 * Checks how the page's options, given as command-line style arguments, are parsed into settings
 * for autoplay, the game and the stats display. Good arguments fill the options and leave the
 * message empty. Any bad one fills the message and leaves the options at their defaults.
 */
#include "app/browser/page_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farm {
namespace {

TEST(PageOptions, TheAddressTakesTheCommandLinesOptions) {
    std::string message;
    const PageOptions options = parsePageOptions(
        {"--autoplay=1", "--levels=1", "--seed=7", "--scene=Gameplay", "--ads=nofill", "--stats"},
        message);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(options.autoplay.enabled);
    EXPECT_EQ(options.autoplay.levels, 1);
    EXPECT_EQ(options.game.seed, 7u);
    EXPECT_EQ(options.game.scene, "Gameplay");
    EXPECT_EQ(options.game.ads, "nofill");
    EXPECT_TRUE(options.stats);
}

// A bad address gives one message naming what was wrong, and the page starts with no options.
TEST(PageOptions, UnknownOrMalformedOptionsGiveOneMessageAndNone) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;  // in the message
    };
    // A repeated option is an error, so neither seed 7 nor seed 8 wins. In the last case a valid
    // --autoplay=1 comes before the bad argument, and autoplay must still end up off: nothing is
    // kept from a partly good list.
    const std::vector<Case> cases = {
        {{"--bogus=2"}, "--bogus"},
        {{"--seed=seven"}, "seven"},
        {{"--levels=0"}, "levels"},
        {{"--levels=-3"}, "levels"},
        {{"--ads=always"}, "always"},
        {{"--autoplay=maybe"}, "maybe"},
        {{"--seed=7", "--seed=8"}, "seed"},
        {{"plain"}, "plain"},
        {{"--autoplay=1", "----levels=1"}, "levels"},
    };
    for (const Case& c : cases) {
        // The last argument names the case in a failure, and is the one at fault in each list.
        SCOPED_TRACE(c.arguments.back());
        std::string message;
        const PageOptions options = parsePageOptions(c.arguments, message);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find("starting with none"), std::string::npos) << message;
        EXPECT_FALSE(options.autoplay.enabled);
        EXPECT_FALSE(options.game.seed.has_value());
        EXPECT_FALSE(options.game.ads.has_value());
    }
}

}  // namespace
}  // namespace farm
