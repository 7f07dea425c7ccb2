#pragma once
#include <cstddef>
#include <vector>
#include "platform/content/type_builder.hpp"

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

// A polyline through world-space points (the route line), its width running from startWidth
// at the first point to endWidth at the last. Drawn while active and enabled.
class LineRenderer final : public ComponentOf<LineRenderer> {
public:
    static void describe(TypeBuilder<LineRenderer>& t);
    const char* typeName() const override { return "LineRenderer"; }

    std::size_t positionCount() const { return positions_.size(); }
    // Keeps the first points; new ones start at the origin.
    void setPositionCount(std::size_t count) { positions_.resize(count); }
    Vec3 position(std::size_t index) const;
    void setPosition(std::size_t index, Vec3 point);
    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(const std::vector<Vec3>& points) { positions_ = points; }

    float startWidth = 1;
    float endWidth = 1;
    Color color;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
