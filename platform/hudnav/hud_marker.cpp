/*
 * Enabled markers enter themselves in one process-wide list and leave it when disabled. A look-up
 * returns the first that is active and belongs to the world asked about; since all worlds share
 * the list, that check keeps them apart.
 */
#include "platform/hudnav/hud_marker.hpp"

#include <algorithm>
#include <vector>

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {
// Markers in play, in the order they came in: a look-up never walks the scene.
std::vector<HudMarker*>& live() {
    static std::vector<HudMarker*> markers;
    return markers;
}
}  // namespace

void HudMarker::onEnable() {
    live().push_back(this);
}

void HudMarker::onDisable() {
    auto& markers = live();
    // Closes the gap without reordering the rest, as the order decides which marker wins. A marker
    // enabled again goes to the back; one merely set inactive keeps its place.
    markers.erase(std::remove(markers.begin(), markers.end(), this), markers.end());
}

Vec3 HudMarker::position() const {
    return object().transform().position();
}

const HudMarker* HudMarker::activeMarker(const World& world) {
    for (const HudMarker* marker : live())
        if (marker->active_ && &marker->world() == &world)
            return marker;
    return nullptr;
}

bool HudMarker::activeMarkerPosition(const World& world, Vec3& position) {
    const HudMarker* marker = activeMarker(world);
    if (!marker)
        return false;
    position = marker->position();
    return true;
}

void HudMarker::describe(TypeBuilder<HudMarker>& t) {
    t.field("active", &HudMarker::active_).op<&HudMarker::setActive>("SetMarkerActive");
}

static const Registration<HudMarker> registration("HudMarker");

}  // namespace engine
