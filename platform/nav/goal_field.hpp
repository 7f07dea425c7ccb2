#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class NavGrid;

// Shortest ways to one goal cell, grown outward from the goal (Dijkstra with eight-way steps; a
// diagonal step needs both side cells open). The flood grows only as far as the starts asked
// about so far and picks up where it stopped, so a walker heading for a fixed goal pays for the
// flood once and then only for reading its way off. Costs are whole numbers (99 for a
// diagonal step, 70 for a straight one, within 0.01% of √2), which lets the open set be a ring
// of buckets instead of a heap. Buffers are kept between floods: no allocation once warm.
class GoalField {
public:
    // Starts over toward `goal`, an open cell of `grid`.
    void reset(const NavGrid& grid, int goal);
    int goal() const { return goal_; }
    // Grows the flood until `start` is settled; false when the flood runs out first (the start
    // lies in another region, or is blocked).
    bool reach(int start);
    // The cells from a reached `start` to the goal, both included.
    void pathFrom(int start, std::vector<int>& cells) const;

    // Cells settled since the last reset, for tuning and benchmarks.
    int settledCount() const { return settledCount_; }

private:
    static constexpr std::uint32_t kStraight = 70;
    static constexpr std::uint32_t kDiagonal = 99;
    static constexpr std::uint32_t kRing = kDiagonal + 1;  // more than the longest step

    void settleNext();
    void offer(int cell, std::uint32_t cost, int toward);

    const NavGrid* grid_ = nullptr;
    int goal_ = -1;
    std::vector<std::uint32_t> cost_;
    std::vector<int> next_;               // the neighbour one step nearer the goal
    std::vector<std::uint32_t> seen_;     // flood stamp: cost_ and next_ are valid
    std::vector<std::uint32_t> done_;     // flood stamp: cost_ is final
    std::vector<std::vector<int>> ring_;  // open cells by cost modulo kRing
    std::uint32_t stamp_ = 0;
    std::uint32_t frontier_ = 0;  // cost of the bucket being emptied
    std::size_t open_ = 0;        // entries in the ring, stale ones included
    int settledCount_ = 0;
};

}  // namespace engine
