#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/autopilot/sight.hpp"

namespace farm::autopilot {

// What the bot remembers of the field: a patch whose look changed while the tool was on it has
// been worked; one the tool sat on without a change has been tried (the work there has not
// started, or it is not this stage's); one whose look changes with the tool elsewhere has been
// made ready for a new stage of work and is to be driven over again.
class FieldMemory {
public:
    // A new scene: nothing seen yet.
    void forget();
    // Takes this look's patches and where the tool is now (null without one).
    void observe(const std::vector<SeenPatch>& patches, const engine::WorldShape* tool, double now);
    // The patch to drive the tool over next, from the tool at `from` heading `heading`: the
    // one cheapest to reach among those neither worked nor tried. Null when there is none.
    const SeenPatch* next(const std::vector<SeenPatch>& patches, engine::Vec3 from,
                          float heading) const;
    // Counts every seen patch as still to do, to drive over them all once more.
    void retryAll();

    int worked() const { return worked_; }  // patches worked under the tool, all stages
    int changes() const { return changes_; }
    struct Counts {
        int seen = 0, left = 0, tried = 0;
    };
    Counts count(const std::vector<SeenPatch>& patches) const;

private:
    struct Patch {
        PatchLook look;
        bool worked = false;
        bool tried = false;
        double toolSince = -1;   // since when the tool has been on it, -1 while it is not
        double toolLeft = -1e9;  // when the tool was last on it
    };
    static std::uint64_t key(engine::Handle id) {
        return (std::uint64_t{id.generation} << 32) | id.index;
    }
    void newStage();

    std::unordered_map<std::uint64_t, Patch> patches_;
    int worked_ = 0;
    int changes_ = 0;
};

}  // namespace farm::autopilot
