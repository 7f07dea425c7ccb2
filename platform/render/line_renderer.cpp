/*
 * Ties the line's fields to their content names and gives access to single points, which must
 * already exist because neither accessor grows the list.
 */
#include "platform/render/line_renderer.hpp"

#include <cassert>

#include "platform/content/registry.hpp"
namespace engine {

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions_)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("color", &LineRenderer::color);
}
static const Registration<LineRenderer> registration("LineRenderer");

Vec3 LineRenderer::position(std::size_t index) const {
    // After setPositionCount(3) the valid indices are 0 to 2; builds with NDEBUG drop this check,
    // so callers must keep to the range themselves.
    assert(index < positions_.size() && "setPositionCount first: the line has fewer points");
    return positions_[index];
}

void LineRenderer::setPosition(std::size_t index, Vec3 point) {
    assert(index < positions_.size() && "setPositionCount first: the line has fewer points");
    positions_[index] = point;
}

}  // namespace engine
