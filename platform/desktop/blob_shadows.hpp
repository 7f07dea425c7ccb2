#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.hpp"

namespace engine {

// Where the soft shadow spots go: one under each shape standing on the ground, except that the
// shapes of one small group (the parts of a tractor, a tree's trunk and crown) share a single
// spot under the group as a whole. One spot instead of a stack of overlapping ones reads the
// same, and software GL pays for every overlapping pixel of every spot. Flat things (field
// patches, roads), things high off the ground and very large ones cast none.
class BlobShadows {
public:
    struct Spot {
        float x = 0;  // centre on the ground
        float z = 0;
        float radiusX = 0;
        float radiusZ = 0;
        float strength = 0;  // opacity at the centre
    };

    static constexpr float kGroupSpan = 6.0f;  // a group wider than this shades part by part

    // A spot's opacity `distance` from its centre (in units of its radii): a solid core with a
    // soft rim, clear from 1 on. The shadow shader (SPOT) works out the same.
    static float opacity(float strength, float distance);
    // The part of a spot at least `cutoff` opaque is a disc; these are the corners, in units of
    // the radii, of a polygon just around it, so a spot can be drawn as little more than what
    // shows of it. False when no part of the spot is that opaque.
    static constexpr int kOutlineCorners = 12;
    static bool outline(float strength, float cutoff, Vec2 (&corners)[kOutlineCorners]);

    void begin();
    // A shape's bounds in the world; shapes passing the same group are one group.
    void add(const void* group, Vec3 low, Vec3 high);
    // The spots, pushed a little away from the sun (pointing from it), the more the higher the
    // shape stands.
    const std::vector<Spot>& spots(Vec3 sunDirection);

private:
    struct Caster {
        const void* group;
        std::uint32_t order;  // keeps a group's shapes in the order they came
        Vec3 low;
        Vec3 high;
    };
    void cast(Vec3 low, Vec3 high, Vec3 sunShift);

    std::vector<Caster> casters_;
    std::vector<Spot> spots_;
};

}  // namespace engine
