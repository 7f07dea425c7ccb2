/*
 * Runs the flood from a goal cell and reads paths off it. reset() stamps a new flood and offers
 * the goal at cost 0, reach() settles cells in order of cost until the asked start is final, and
 * pathFrom() follows the links back to the goal. A mark in seen_ or done_ counts only when it
 * equals the current stamp, so a new flood need not clear the arrays.
 */
#include "platform/nav/goal_field.hpp"

#include <algorithm>

#include "platform/nav/nav_grid.hpp"

namespace engine {

void GoalField::reset(const NavGrid& grid, int goal) {
    auto cells = static_cast<std::size_t>(grid.cellCount());
    // The grid is known by address and cell count only. After a bake that leaves both alike the
    // buffers stay, and the new stamp makes their contents void.
    if (grid_ != &grid || cost_.size() != cells) {
        cost_.assign(cells, 0);
        next_.assign(cells, NavGrid::kNoCell);
        seen_.assign(cells, 0);
        done_.assign(cells, 0);
        ring_.resize(kRing);
        stamp_ = 0;
    }
    grid_ = &grid;
    if (++stamp_ == 0) {  // the stamp wrapped: old marks would read as current
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(done_.begin(), done_.end(), 0);
        stamp_ = 1;
    }
    for (auto& bucket : ring_)
        bucket.clear();
    open_ = 0;
    frontier_ = 0;
    settledCount_ = 0;
    goal_ = goal;
    if (grid.walkable(goal))
        offer(goal, 0, NavGrid::kNoCell);
}

void GoalField::offer(int cell, std::uint32_t cost, int toward) {
    // An equal cost is turned down too, so the first link found is kept and no duplicate entry is
    // queued.
    if (seen_[cell] == stamp_ && cost_[cell] <= cost)
        return;
    seen_[cell] = stamp_;
    cost_[cell] = cost;
    next_[cell] = toward;
    // A cell offered again at a lower cost leaves its older entry in the ring; settleNext()
    // discards that one when it surfaces.
    ring_[cost % kRing].push_back(cell);
    ++open_;
}

void GoalField::settleNext() {
    // Every open cost lies within one longest step of the frontier, so the buckets ahead of it
    // hold exactly the next costs in order.
    std::vector<int>* bucket = &ring_[frontier_ % kRing];
    // Ends only because some entry is open, which reach() checks before each call. With the
    // frontier at 270, new offers cost 340 or 369 and go to buckets 40 and 69.
    while (bucket->empty()) {
        ++frontier_;
        bucket = &ring_[frontier_ % kRing];
    }
    int cell = bucket->back();
    bucket->pop_back();
    --open_;
    if (done_[cell] == stamp_ || cost_[cell] != frontier_)
        return;  // stale: settled already, or offered again more cheaply
    done_[cell] = stamp_;
    ++settledCount_;

    std::uint8_t moves = grid_->moves(cell);
    for (int step = 0; step < NavGrid::kStepCount; ++step) {
        // The mask also keeps the flood on the grid: an edge cell has no bit set for a step that
        // would leave it, so the neighbour index needs no range check.
        if ((moves & (1u << step)) == 0)
            continue;
        int neighbour = cell + grid_->stepOffset(step);
        if (done_[neighbour] != stamp_)
            offer(neighbour, frontier_ + (NavGrid::isDiagonal(step) ? kDiagonal : kStraight), cell);
    }
}

bool GoalField::reach(int start) {
    if (!grid_ || start < 0 || start >= grid_->cellCount())
        return false;
    while (done_[start] != stamp_ && open_ > 0)
        settleNext();
    return done_[start] == stamp_;
}

void GoalField::pathFrom(int start, std::vector<int>& cells) const {
    cells.clear();
    // The goal was offered with kNoCell as its link, which ends the walk. An unreached start would
    // follow links left from another flood.
    for (int cell = start; cell != NavGrid::kNoCell; cell = next_[cell])
        cells.push_back(cell);
}

}  // namespace engine
