/*
 * Reads the ad settings from the content folder, lets a given mode replace the file's, and hands
 * the world a service built from the result. Errors in the file are logged and do not stop the
 * installation.
 */
#include "app/house_ads.hpp"

#include <memory>
#include <vector>

#include "platform/ads/house_ad_service.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace farm {

void installHouseAds(engine::World& world, const std::string& contentDir,
                     const std::optional<std::string>& mode) {
    std::vector<engine::ContentError> errors;
    engine::ads::HouseAdSettings settings = engine::ads::readHouseAdSettings(contentDir, errors);
    for (const engine::ContentError& e : errors)
        engine::log::error(e.format());
    // Has to follow the read, which would otherwise overwrite the chosen mode.
    if (mode) {
        // The command line has checked the name already.
        if (std::optional<engine::ads::HouseAdMode> m = engine::ads::houseAdModeNamed(*mode))
            settings.mode = *m;
    }
    world.setAdService(std::make_unique<engine::ads::HouseAdService>(world, std::move(settings)));
}

}  // namespace farm
