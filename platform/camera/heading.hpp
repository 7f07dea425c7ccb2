#pragma once
#include "platform/math.hpp"

namespace engine {

// Headings are degrees about world up, 0 along +Z and 90 along +X; ground movers and the
// cameras that follow them turn in this plane only.

// Heading of a direction; a vertical or zero direction reads as 0.
float headingOf(Vec3 direction);
Quat headingRotation(float degrees);
// Unit direction on the ground plane for a heading.
Vec3 headingDirection(float degrees);
// `direction` with its height dropped, normalised; zero when nothing is left.
Vec3 flattened(Vec3 direction);
// Signed difference from `from` to `to`, in -180..180.
float deltaAngle(float from, float to);
// Moves `from` toward `to` along the shorter way by at most `maxStep` degrees.
float moveAngleTowards(float from, float to, float maxStep);
// Fraction of the way to close in one step of `dt` seconds when a gap shrinks at `rate` per
// second (0 or less closes it at once); independent of how the time is cut into frames.
float dampFactor(float rate, float dt);

}  // namespace engine
