/*
 * Reads the house-ad settings from the content directory, logs what was wrong with them and hands
 * the world a service built on the result.
 */
#include "platform/ads/house_ad_install.hpp"

#include <memory>
#include <vector>

#include "platform/ads/house_ad_service.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace engine::ads {

void installHouseAds(World& world, const std::filesystem::path& contentDir,
                     std::optional<HouseAdMode> mode) {
    std::vector<ContentError> errors;
    HouseAdSettings settings = readHouseAdSettings(contentDir, errors);
    for (const ContentError& e : errors)
        log::error(e.format());
    // Applied after reading, so the caller's mode wins over the file's.
    if (mode)
        settings.mode = *mode;
    world.setAdService(std::make_unique<HouseAdService>(world, std::move(settings)));
}

}  // namespace engine::ads
