#include "platform/physics/static_grid.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int cellIndex(float coordinate, float cellSize) {
    // Clamped so that a stray huge coordinate cannot overflow the cell arithmetic.
    float cell = std::floor(coordinate / cellSize);
    return static_cast<int>(std::clamp(cell, -1.0e6f, 1.0e6f));
}

}  // namespace

StaticGrid::CellRange StaticGrid::cellsOf(const Aabb& box) const {
    return {cellIndex(box.min.x, cellSize_), cellIndex(box.max.x, cellSize_),
            cellIndex(box.min.z, cellSize_), cellIndex(box.max.z, cellSize_)};
}

std::uint32_t StaticGrid::bucketOf(int x, int z) const {
    auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return h & mask_;
}

void StaticGrid::build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& ids) {
    // About two buckets per shape, a power of two so that a mask picks the bucket.
    std::uint32_t buckets = 64;
    while (buckets < ids.size() * 2)
        buckets *= 2;
    mask_ = buckets - 1;
    starts_.assign(buckets + 1, 0);
    fill_.assign(buckets, 0);
    large_.clear();
    all_ = ids;

    // Pass one counts each bucket's entries, pass two places them.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        CellRange r = cellsOf(bounds[i]);
        if (r.count() > kMaxCellsPerShape) {
            large_.push_back(ids[i]);
            continue;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z)
                ++starts_[bucketOf(x, z) + 1];
    }
    for (std::uint32_t b = 0; b < buckets; ++b)
        starts_[b + 1] += starts_[b];
    items_.resize(starts_[buckets]);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        CellRange r = cellsOf(bounds[i]);
        if (r.count() > kMaxCellsPerShape)
            continue;
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) {
                std::uint32_t b = bucketOf(x, z);
                items_[starts_[b] + fill_[b]++] = ids[i];
            }
    }
}

}  // namespace engine
