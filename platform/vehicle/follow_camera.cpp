/*
 * Keeps a camera behind a followed object, easing its heading and its height separately.
 * lateUpdate moves both toward the target's, or jumps there when a snap is pending, and place
 * turns them into a position and a rotation. In between, view_ settles the position with regard to
 * the world's solids, keeping its own state from frame to frame.
 */
#include "platform/vehicle/follow_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/world.hpp"

namespace engine {

// The jump waits for the next lateUpdate. With a null target it stays pending until there is one
// to follow.
void FollowCamera::setTarget(Object* newTarget) {
    target = newTarget;
    snapPending_ = true;
}

void FollowCamera::snap() {
    Object* followed = target.get();
    if (!followed)
        return;
    heading_ = headingOf(followed->transform().forward());
    cameraHeight_ = followed->transform().position().y + height;
    snapPending_ = false;
    // Reset before placing, so nothing from the former view carries over into the new one.
    view_.reset();
    place(*followed, 0);
}

void FollowCamera::lateUpdate() {
    Object* followed = target.get();
    if (!followed)
        return;
    if (snapPending_) {
        snap();
        return;
    }
    float dt = static_cast<float>(world().time().deltaTime);
    const Transform& aim = followed->transform();
    float wanted = headingOf(aim.forward());
    heading_ += deltaAngle(heading_, wanted) * dampFactor(headingDamping, dt);
    // However sharp the turn, the view shows where the vehicle is heading (while time runs).
    const float lag = deltaAngle(wanted, heading_);
    // With maxLag 30, a wanted heading of 90 and an eased one of 40, the lag is -50 and the
    // heading becomes 60. Zero ties the camera to the target's heading, and a negative value lifts
    // the limit.
    if (dt > 0 && maxLag >= 0 && std::fabs(lag) > maxLag)
        heading_ = wanted + (lag > 0 ? maxLag : -maxLag);
    float wantedHeight = aim.position().y + height;
    cameraHeight_ += (wantedHeight - cameraHeight_) * dampFactor(heightDamping, dt);
    place(*followed, dt);
}

void FollowCamera::place(const Object& followed, float dt) {
    Vec3 centre = followed.transform().position();
    Vec3 watched = centre + Vec3::up() * lookHeight;
    Vec3 wanted = centre - headingDirection(heading_) * distance;
    // Replaces the height from the line above, so the eased height alone decides how high the
    // camera wants to be.
    wanted.y = cameraHeight_;
    // Capped, so that a distance set shorter than minDistance still holds.
    view_.minDistance = std::min(minDistance, distance);
    // Risen steeply close to the vehicle, the view would be all its roof: better in low
    // behind it, looking under the roof at the driver's back.
    view_.mayRise = false;
    Vec3 position = view_.place(world().physics().solids(), watched, wanted, dt);
    Transform& transform = object().transform();
    transform.setPosition(position);
    // Aims from the position view_ settled on, not the wanted one, so the watched point stays in
    // the middle of the picture.
    transform.setRotation(Quat::lookRotation(watched - position));
}

void FollowCamera::describe(TypeBuilder<FollowCamera>& t) {
    t.field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("headingDamping", &FollowCamera::headingDamping)
        .field("heightDamping", &FollowCamera::heightDamping)
        .field("maxLag", &FollowCamera::maxLag)
        .field("minDistance", &FollowCamera::minDistance)
        .op<&FollowCamera::setDistance>("SetDistance")
        .op<&FollowCamera::setHeight>("SetHeight")
        .op<&FollowCamera::snap>("Snap");
}

static const Registration<FollowCamera> registration("FollowCamera");

}  // namespace engine
