#include "platform/camera/clear_view.hpp"

#include <algorithm>

#include "platform/physics/solid_world.hpp"

namespace engine {

Vec3 ClearView::place(const SolidWorld& solids, Vec3 watched, Vec3 wanted, float dt) {
    const Vec3 way = wanted - watched;
    const float full = length(way);
    if (full <= 1e-4f) {
        reach_ = full;
        return wanted;
    }
    const float clear = full * solids.sphereCast(watched, wanted, radius);
    if (reach_ < 0 || clear < reach_)
        reach_ = clear;
    else
        reach_ = std::min(clear, reach_ + easeOutSpeed * std::max(dt, 0.0f));
    return watched + way * (reach_ / full);
}

}  // namespace engine
