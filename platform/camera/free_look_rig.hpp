#pragma once
#include "platform/camera/clear_view.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {

class Object;

// The walking camera: a pivot that trails the character and a camera that orbits it from the
// player's look input: a drag on the bare 3D view (the mouse held down on the desktop, a finger
// on a touch screen; see PointerRouter::viewDrag), a look stick (DeviceInput), or addLook. The
// rig's own object is the camera. A solid between the pivot and the camera brings the camera in
// closer until the way is clear again (see ClearView).
//
// While the farmer walks and nobody has turned the camera by hand for `followDelay` seconds, it
// eases round behind the way he goes at up to `followTurn` degrees a second, the full rate from
// `followPace` metres a second; walking toward it, it comes round on one side rather than
// snapping. A hand turn always wins. Walking stays relative to the heading the player last saw
// when he pushed the stick (steerHeading), so the camera coming round does not turn the farmer
// with it and chase him round in circles.
class FreeLookRig : public ComponentOf<FreeLookRig> {
public:
    const char* typeName() const override { return "FreeLookRig"; }
    void awake() override;
    // A rig that comes into play jumps to its target instead of flying there.
    void onEnable() override;
    void lateUpdate() override;

    // Look movement since the last frame, in input units: x turns right, y tilts up.
    void addLook(Vec2 delta);
    // Turns the rig to look the way its target faces: the look angle and the rotation it turns
    // toward are taken from the target, so it settles straight behind it. Also before the rig
    // has first come into play: waking then keeps this heading instead of its own.
    void realign();

    // The heading walking input is relative to: the camera's own, less what following has
    // turned it since settleSteer() was last called.
    float steerHeading() const;
    // The walker's input changed: from now on it is relative to the way the camera looks.
    void settleSteer() { steerAngle_ = lookAngle_; }

    float lookAngle() const { return lookAngle_; }
    float tiltAngle() const { return tiltAngle_; }
    Quat targetRotation() const { return targetRotation_; }
    Vec3 pivot() const { return pivot_; }

    static void describe(TypeBuilder<FreeLookRig>& t);

    Ref<Object> target;
    float moveSpeed = 8;     // how fast the pivot catches up with the target, per second
    float turnSpeed = 1.5f;  // degrees per unit of look input
    float dragTurn = 180;    // degrees a drag across the screen's height turns; 0 ignores drags
    float stickTurn = 120;   // degrees a second a look stick pushed all the way turns; 0 ignores it
    float turnSmoothing = 10;  // how fast the camera turns to the wanted angle; 0 turns at once
    float tiltMin = -45;       // degrees; negative looks up from below
    float tiltMax = 75;        // degrees; positive looks down from above
    float distance = 4;        // camera distance from the pivot
    float pivotHeight = 1.5f;  // pivot above the target's feet
    float minDistance = 1.5f;  // nearest the camera comes while there is room for it
    float followTurn = 0;      // degrees a second it comes round behind a walker; 0 never
    float followDelay = 1.2f;  // seconds after a hand turn before it follows again
    float followPace = 2;      // metres a second from which it follows at the full rate

private:
    void takeViewDrag();
    void takeLookStick(float dt);
    void turn();
    void followTravel(const Object& followed, float dt);
    void follow(const Object& followed, float dt);
    void placeCamera(float dt);

    Vec2 pendingLook_{};
    float lookAngle_ = 0;
    float steerAngle_ = 0;
    float tiltAngle_ = 15;
    float sinceHandTurn_ = 1e6f;  // seconds, scaled time
    float followSide_ = 0;        // +1 or -1 while coming round, so a half turn keeps its side
    Vec3 lastSeen_{};             // the target's position in the last frame
    bool seen_ = false;
    bool realigned_ = false;  // realign() has set the heading; waking keeps it
    Quat targetRotation_{};
    Quat rotation_{};
    Vec3 pivot_{};
    ClearView view_;
};

}  // namespace engine
