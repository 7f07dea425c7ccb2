#include "platform/vehicle/follow_camera.hpp"

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace engine {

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
    place(*followed);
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
    float wantedHeight = aim.position().y + height;
    cameraHeight_ += (wantedHeight - cameraHeight_) * dampFactor(heightDamping, dt);
    place(*followed);
}

void FollowCamera::place(const Object& followed) {
    Vec3 centre = followed.transform().position();
    Vec3 position = centre - headingDirection(heading_) * distance;
    position.y = cameraHeight_;
    Transform& transform = object().transform();
    transform.setPosition(position);
    transform.setRotation(Quat::lookRotation(centre + Vec3::up() * lookHeight - position));
}

void FollowCamera::describe(TypeBuilder<FollowCamera>& t) {
    t.field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("headingDamping", &FollowCamera::headingDamping)
        .field("heightDamping", &FollowCamera::heightDamping)
        .op<&FollowCamera::setDistance>("SetDistance")
        .op<&FollowCamera::setHeight>("SetHeight")
        .op<&FollowCamera::snap>("Snap");
}

static const Registration<FollowCamera> registration("FollowCamera");

}  // namespace engine
