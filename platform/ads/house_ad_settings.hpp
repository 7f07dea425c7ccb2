#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.hpp"
#include "platform/math.hpp"

namespace engine::ads {

// How the house-ad service behaves for a run: `farm --ads MODE`, or the file's "mode".
enum class HouseAdMode {
    Fill,    // every load fills after loadSeconds
    NoFill,  // every load answers "no fill"
    Fail,    // loads fill, but every show fails to open
    Slow,    // loads fill after slowLoadSeconds
};

// What a house ad promotes: something of the game's own (a tractor or a farmer in the shop,
// the next level).
struct Promotion {
    std::string name;     // "THE RED TRACTOR"
    std::string line;     // "NOW IN THE SHOP"
    std::string picture;  // a sprite under content/, may be empty
    Color color{0.8f, 0.3f, 0.2f, 1};
};

struct HouseAdSettings {
    HouseAdMode mode = HouseAdMode::Fill;
    double initializeSeconds = 0.3;
    double consentSeconds = 0.2;  // consent update and form load
    double loadSeconds = 0.5;
    double slowLoadSeconds = 8;
    // Load answers carry this error instead of an ad when set (an unreachable server).
    std::string loadError;
    // Whether the player's region asks for consent. The debug geography of a consent request
    // decides instead when it names one.
    bool consentRequired = false;
    bool consentFormFails = false;
    double interstitialCloseAfter = 3;  // seconds of real time before the close button shows
    double appOpenCloseAfter = 2;
    double rewardedWatchSeconds = 5;  // the reward is earned once watched this long
    std::string rewardType = "coins";
    double rewardAmount = 1;
    std::vector<Promotion> promotions;

    static constexpr const char* kFileName = "ads.json";
};

std::optional<HouseAdMode> houseAdModeNamed(std::string_view name);
const char* houseAdModeName(HouseAdMode mode);

// content/ads.json. A missing file is no error (the defaults hold); every problem of a file
// that is there goes to `errors` with its place, and the values that read well are kept.
HouseAdSettings readHouseAdSettings(const std::filesystem::path& contentDir,
                                    std::vector<ContentError>& errors);

}  // namespace engine::ads
