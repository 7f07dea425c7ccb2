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

private:
    void takeViewDrag();
    void takeLookStick(float dt);
    void turn();
    void follow(const Object& followed, float dt);
    void placeCamera(float dt);

    Vec2 pendingLook_{};
    float lookAngle_ = 0;
    float tiltAngle_ = 15;
    bool realigned_ = false;  // realign() has set the heading; waking keeps it
    Quat targetRotation_{};
    Quat rotation_{};
    Vec3 pivot_{};
    ClearView view_;
};

}  // namespace engine
