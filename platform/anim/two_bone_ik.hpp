#pragma once
#include "platform/math.hpp"

namespace engine {

// Where the three joints of a two-bone limb (shoulder, elbow, hand; hip, knee, foot) end up.
struct TwoBonePose {
    Vec3 root, joint, end;
};

// Reaches from `root` toward `target` with bones of length `upper` and `lower`, the middle
// joint bending toward `bendToward` (a direction). A target out of reach is reached for as far
// as the limb goes, one too close as near as it folds. The bone lengths are kept whatever the
// input: a target at the root, a bend along the reach, zero or negative lengths and values that
// are not finite all give finite joints.
TwoBonePose solveTwoBone(Vec3 root, float upper, float lower, Vec3 target, Vec3 bendToward);

// The rotation that turns a bone hanging along -Y to lie along `along`, with its front (+Z)
// turned as near to `front` as it can be.
Quat boneRotation(Vec3 along, Vec3 front);

bool isFinite(Vec3 v);

}  // namespace engine
