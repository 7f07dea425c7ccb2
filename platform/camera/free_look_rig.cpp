#include "platform/camera/free_look_rig.hpp"

#include <algorithm>

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/device_input.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {
// Of the camera's distance, how far ahead of the farmer it looks when risen straight above him.
constexpr float kRisenLookAhead = 0.4f;

Quat orbitRotation(float look, float tilt) {
    return headingRotation(look) * Quat::axisAngle(Vec3::right(), tilt);
}
}  // namespace

void FreeLookRig::awake() {
    // A farmer put down before his camera first came on (off the tractor in the village) has
    // already turned it behind him.
    if (realigned_)
        return;
    lookAngle_ = headingOf(object().transform().forward());
    targetRotation_ = headingRotation(lookAngle_);
}

void FreeLookRig::onEnable() {
    Object* followed = target.get();
    pivot_ = followed ? followed->transform().position() + Vec3::up() * pivotHeight
                      : object().transform().position();
    rotation_ = orbitRotation(lookAngle_, tiltAngle_);
    view_.reset();
    placeCamera(0);
}

void FreeLookRig::addLook(Vec2 delta) {
    pendingLook_ = pendingLook_ + delta;
}

void FreeLookRig::realign() {
    Object* followed = target.get();
    if (!followed)
        return;
    lookAngle_ = headingOf(followed->transform().forward());
    targetRotation_ = headingRotation(lookAngle_);
    realigned_ = true;
}

void FreeLookRig::lateUpdate() {
    float dt = static_cast<float>(world().time().deltaTime);
    takeViewDrag();
    takeLookStick(dt);
    turn();
    if (Object* followed = target.get())
        follow(*followed, dt);
    placeCamera(dt);
}

// The same drag turns the camera as far on every screen: it is measured against the screen's
// height, not in pixels.
void FreeLookRig::takeViewDrag() {
    const Vec2 drag = world().ui().pointer().viewDrag();
    const float height = world().ui().safeRect().height();
    if ((drag.x == 0 && drag.y == 0) || height <= 0 || turnSpeed <= 0 || dragTurn <= 0)
        return;
    addLook(drag * (dragTurn / (height * turnSpeed)));
}

// A held stick turns at a steady rate; scaled time, so a paused game does not turn.
void FreeLookRig::takeLookStick(float dt) {
    const DeviceInput& device = deviceInput();
    if ((device.lookX == 0 && device.lookY == 0) || turnSpeed <= 0 || stickTurn <= 0)
        return;
    addLook(Vec2{device.lookX, device.lookY} * (stickTurn * dt / turnSpeed));
}

void FreeLookRig::turn() {
    lookAngle_ += pendingLook_.x * turnSpeed;
    tiltAngle_ = std::clamp(tiltAngle_ - pendingLook_.y * turnSpeed, tiltMin, tiltMax);
    pendingLook_ = {};
    targetRotation_ = headingRotation(lookAngle_);
}

void FreeLookRig::follow(const Object& followed, float dt) {
    Vec3 wanted = followed.transform().position() + Vec3::up() * pivotHeight;
    pivot_ = lerp(pivot_, wanted, dampFactor(moveSpeed, dt));
}

void FreeLookRig::placeCamera(float dt) {
    Quat wanted = targetRotation_ * Quat::axisAngle(Vec3::right(), tiltAngle_);
    rotation_ =
        turnSmoothing > 0 ? nlerp(rotation_, wanted, dampFactor(turnSmoothing, dt)) : wanted;
    Transform& transform = object().transform();
    transform.setRotation(rotation_);
    const Vec3 spot = pivot_ - rotation_ * Vec3::forward() * distance;
    view_.minDistance = std::min(minDistance, distance);
    const Vec3 at = view_.place(world().physics().solids(), pivot_, spot, dt);
    transform.setPosition(at);
    // Risen above the way it was turned, it looks down at the farmer instead, and the higher it
    // rose, the more of the ground ahead of him it shows, with him low in the view.
    const float away = length(pivot_ - at);
    if (view_.lift() > 0 && away > 0.1f) {
        const float ahead = kRisenLookAhead * away * std::min(view_.lift() / 90.0f, 1.0f);
        const Vec3 looked = pivot_ + flattened(rotation_ * Vec3::forward()) * ahead;
        transform.setRotation(Quat::lookRotation(looked - at));
    }
}

void FreeLookRig::describe(TypeBuilder<FreeLookRig>& t) {
    t.field("target", &FreeLookRig::target)
        .field("moveSpeed", &FreeLookRig::moveSpeed)
        .field("turnSpeed", &FreeLookRig::turnSpeed)
        .field("dragTurn", &FreeLookRig::dragTurn)
        .field("stickTurn", &FreeLookRig::stickTurn)
        .field("turnSmoothing", &FreeLookRig::turnSmoothing)
        .field("tiltMin", &FreeLookRig::tiltMin)
        .field("tiltMax", &FreeLookRig::tiltMax)
        .field("distance", &FreeLookRig::distance)
        .field("pivotHeight", &FreeLookRig::pivotHeight)
        .field("minDistance", &FreeLookRig::minDistance)
        .op<&FreeLookRig::realign>("Realign");
}

static const Registration<FreeLookRig> registration("FreeLookRig");

}  // namespace engine
