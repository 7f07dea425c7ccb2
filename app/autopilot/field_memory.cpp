#include "app/autopilot/field_memory.hpp"

#include <cmath>
#include <limits>

#include "platform/camera/heading.hpp"

namespace farm::autopilot {
namespace {

// A look that changes this soon after the tool left the patch changed under the tool (the
// work's events may act a frame or a few later).
constexpr double kToolLinger = 0.5;
// The tool on a patch this long without a change: the patch does not take work now.
constexpr double kTrySeconds = 0.3;
// Turning round costs as much as driving this far per degree: of two patches equally far,
// the one ahead comes first.
constexpr float kMetresPerDegree = 0.06f;

}  // namespace

void FieldMemory::forget() {
    patches_.clear();
    worked_ = 0;
    changes_ = 0;
}

void FieldMemory::observe(const std::vector<SeenPatch>& patches, const engine::WorldShape* tool,
                          double now) {
    bool newStage = false;
    for (const SeenPatch& seen : patches) {
        auto [entry, isNew] = patches_.try_emplace(key(seen.id));
        Patch& patch = entry->second;
        if (isNew)
            patch.look = seen.look;
        const bool under = tool && engine::overlaps(*tool, seen.shape);
        if (under) {
            if (patch.toolSince < 0)
                patch.toolSince = now;
            patch.toolLeft = now;
        } else {
            patch.toolSince = -1;
        }
        if (!(seen.look == patch.look)) {
            patch.look = seen.look;
            ++changes_;
            if (now - patch.toolLeft <= kToolLinger) {
                worked_ += patch.worked ? 0 : 1;
                patch.worked = true;
            } else {
                patch.worked = false;
                newStage = true;
            }
        } else if (under && !patch.worked && now - patch.toolSince >= kTrySeconds) {
            patch.tried = true;
        }
    }
    if (newStage)
        this->newStage();
}

void FieldMemory::newStage() {
    for (auto& [id, patch] : patches_)
        patch.tried = false;
}

void FieldMemory::retryAll() {
    for (auto& [id, patch] : patches_) {
        patch.tried = false;
        patch.worked = false;
    }
}

const SeenPatch* FieldMemory::next(const std::vector<SeenPatch>& patches, engine::Vec3 from,
                                   float heading) const {
    const SeenPatch* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const SeenPatch& seen : patches) {
        auto entry = patches_.find(key(seen.id));
        if (entry == patches_.end() || entry->second.worked || entry->second.tried)
            continue;
        engine::Vec3 to = seen.shape.center - from;
        to.y = 0;
        const float turn = std::fabs(engine::deltaAngle(heading, engine::headingOf(to)));
        const float cost = engine::length(to) + turn * kMetresPerDegree;
        if (cost < bestCost) {
            bestCost = cost;
            best = &seen;
        }
    }
    return best;
}

FieldMemory::Counts FieldMemory::count(const std::vector<SeenPatch>& patches) const {
    Counts counts;
    for (const SeenPatch& seen : patches) {
        auto entry = patches_.find(key(seen.id));
        ++counts.seen;
        if (entry == patches_.end() || !entry->second.worked)
            ++counts.left;
        if (entry != patches_.end() && entry->second.tried && !entry->second.worked)
            ++counts.tried;
    }
    return counts;
}

}  // namespace farm::autopilot
