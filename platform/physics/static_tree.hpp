#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/shape.hpp"

namespace engine {

// Broad phase of the trigger pass for the colliders that do not move by themselves: Bullet's
// bounding-volume tree (btDbvt) over their world bounds, rebuilt when something static changed.
// A query offers every shape whose bounds meet the box's (touching included), each once; the
// exact overlap test is the caller's. No allocation per query once its buffers have grown.
class StaticTree {
public:
    StaticTree();
    ~StaticTree();
    StaticTree(const StaticTree&) = delete;
    StaticTree& operator=(const StaticTree&) = delete;

    // `ids[i]` names the shape whose bounds are `bounds[i]`.
    void build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& ids);
    // The ids whose bounds meet `box`, into `out` (cleared first), in no particular order.
    void query(const Aabb& box, std::vector<std::uint32_t>& out) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
