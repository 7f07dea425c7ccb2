#pragma once
#include <filesystem>
#include <optional>

#include "platform/ads/house_ad_settings.hpp"

namespace engine {
class World;
}

namespace engine::ads {

// Puts the house-ad service of the content's settings (content/ads.json) under the world,
// with `mode` in place of the file's own when given. Problems of the file are error lines; the
// settings that read well are used. Call it before the first scene loads.
void installHouseAds(World& world, const std::filesystem::path& contentDir,
                     std::optional<HouseAdMode> mode = std::nullopt);

}  // namespace engine::ads
