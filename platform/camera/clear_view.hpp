#pragma once
#include "platform/math.hpp"

namespace engine {

class SolidWorld;

// Keeps a camera out of the solids round what it watches. A thin ball is cast from the watched
// point toward where the camera would like to be: nothing may come between the two. Along that
// line the camera takes the farthest spot where a ball its own size fits, slid off any wall it
// would sink into (walking close beside a wall or past a corner, it stays out at its distance
// with the wall beside it instead of diving into the farmer's head). Where no spot at least
// `minDistance` out fits (a wall close behind the farmer), the line is tilted up, so the camera
// rises along the wall and looks down on him. It comes in or rises at once when the way closes,
// and eases back out and down only once it has stayed where it is for a moment, so a way that
// opens and closes frame by frame does not make it flicker. Nowhere that fits, it comes as
// close as it must: it never sits inside a solid.
class ClearView {
public:
    // Where the camera goes this frame, `dt` seconds after the last; the first call after
    // reset() takes the whole way at once.
    Vec3 place(const SolidWorld& solids, Vec3 watched, Vec3 wanted, float dt);
    void reset() {
        reach_ = -1;
        lift_ = 0;
        settledFor_ = 0;
    }
    // How far along the line from the watched point the camera was put.
    float reach() const { return reach_; }
    // Degrees the line was tilted up to find room; the camera then no longer looks along the
    // way it was wanted, but should look at the watched point.
    float lift() const { return lift_; }

    float radius = 0.5f;         // covers the near clipping plane's corners
    float sightRadius = 0.15f;   // what must pass between the camera and the watched point
    float minDistance = 1.5f;    // nearer than this, the view is all the watched thing
    float easeOutSpeed = 6.0f;   // metres per second back out
    float lowerSpeed = 60.0f;    // degrees per second back down
    float easeOutDelay = 0.35f;  // seconds it stays in before easing out or down
    float steepest = 85.0f;      // degrees above level the line may rise to; 85: nearly overhead
    bool mayRise = true;         // false: with no room far enough out, it only comes in

private:
    struct Line {
        Vec3 from;
        Vec3 direction;  // unit
        float length;
    };
    Line lifted(Vec3 watched, Vec3 way, float degrees) const;
    // The camera's spot `along` the line, slid out of what it would sink into; false when no
    // such spot is clear of every solid with nothing between it and the watched point.
    bool spotAt(const SolidWorld& solids, const Line& line, float along, Vec3& spot) const;
    // The farthest clear spot on the line no farther out than `most`.
    float farthestClear(const SolidWorld& solids, const Line& line, float most, Vec3& spot) const;
    // The farthest clear spot on the line, as far as the sight reaches along it.
    float farthestInSight(const SolidWorld& solids, const Line& line, Vec3& spot) const;
    // Tilts the line up, at once, until a spot far enough out fits.
    void rise(const SolidWorld& solids, Vec3 watched, Vec3 way, float& farthest, Vec3& spot);

    float reach_ = -1;      // how far along the line the camera is
    float lift_ = 0;        // degrees the line is tilted up
    float settledFor_ = 0;  // seconds since the camera last came in or rose
};

}  // namespace engine
