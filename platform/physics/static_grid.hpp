#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/shape.hpp"

namespace engine {

// Broad phase for the colliders that do not move by themselves: a uniform grid on the ground
// plane (x and z), hashed into a fixed number of buckets and rebuilt in two linear passes when
// something static changed. Shapes spanning too many cells are kept aside and offered to every
// query. Rebuilding allocates only when the grid outgrows its largest size so far.
class StaticGrid {
public:
    explicit StaticGrid(float cellSize = 4) : cellSize_(cellSize) {}

    void setCellSize(float size) { cellSize_ = size > 0 ? size : cellSize_; }
    // `ids[i]` names the shape whose bounds are `bounds[i]`.
    void build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& ids);
    // Calls fn(id) for every shape whose cells meet the box's cells; an id may come more than
    // once, and may not overlap at all.
    template <class Fn>
    void query(const Aabb& box, Fn&& fn) const {
        for (std::uint32_t id : large_)
            fn(id);
        CellRange r = cellsOf(box);
        if (r.count() > kMaxCellsPerQuery) {
            for (std::uint32_t id : all_)
                fn(id);
            return;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) {
                std::uint32_t b = bucketOf(x, z);
                for (std::uint32_t i = starts_[b]; i < starts_[b + 1]; ++i)
                    fn(items_[i]);
            }
    }

private:
    static constexpr long kMaxCellsPerShape = 64;
    static constexpr long kMaxCellsPerQuery = 256;
    struct CellRange {
        int x0, x1, z0, z1;
        long count() const { return long(x1 - x0 + 1) * long(z1 - z0 + 1); }
    };
    CellRange cellsOf(const Aabb& box) const;
    std::uint32_t bucketOf(int x, int z) const;

    float cellSize_;
    std::uint32_t mask_ = 0;
    std::vector<std::uint32_t> starts_{0, 0};  // bucket b holds items_[starts_[b], starts_[b+1])
    std::vector<std::uint32_t> fill_;
    std::vector<std::uint32_t> items_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> all_;
};

}  // namespace engine
