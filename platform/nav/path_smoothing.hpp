#pragma once
#include <vector>

#include "platform/math.hpp"

namespace engine {

class NavGrid;

// Turns a chain of cells into the corners a walker would head for: from `from`, always on to
// the farthest cell centre of the chain still in plain sight, until `to` is in sight. `cells`
// runs from the cell under `from` to the cell under `to`; `corners` gets (x, z) points, `from`
// first and `to` last.
void pullString(const NavGrid& grid, const std::vector<int>& cells, Vec2 from, Vec2 to,
                std::vector<Vec2>& corners);

}  // namespace engine
