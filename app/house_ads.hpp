#pragma once
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace farm {

// Puts the house-ad service of the content's settings (content/ads.json) under the world,
// with `mode` (fill, nofill, fail, slow) in place of the file's own when given. Problems of
// the file are error lines; the settings that read well are used.
void installHouseAds(engine::World& world, const std::string& contentDir,
                     const std::optional<std::string>& mode);

}  // namespace farm
