#include "platform/camera/free_look_rig.hpp"

#include <algorithm>
#include <cmath>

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
// Slower than this over the ground he is shuffling or turning on the spot, not walking.
constexpr float kLeastWalk = 0.2f;
// Farther than this in one frame he was put down somewhere, not walked there.
constexpr float kPutDown = 1.0f;
// Within this many degrees of behind him the turn slows, so it settles instead of stopping dead.
constexpr float kSettleAngle = 20.0f;
// Farther round than this, the side it already turns on is kept.
constexpr float kKeepSide = 135.0f;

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
    steerAngle_ = lookAngle_;
    targetRotation_ = headingRotation(lookAngle_);
}

void FreeLookRig::onEnable() {
    Object* followed = target.get();
    pivot_ = followed ? followed->transform().position() + Vec3::up() * pivotHeight
                      : object().transform().position();
    rotation_ = orbitRotation(lookAngle_, tiltAngle_);
    seen_ = false;
    followSide_ = 0;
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
    steerAngle_ = lookAngle_;
    targetRotation_ = headingRotation(lookAngle_);
    followSide_ = 0;
    realigned_ = true;
}

float FreeLookRig::steerHeading() const {
    return headingOf(object().transform().forward()) + deltaAngle(lookAngle_, steerAngle_);
}

void FreeLookRig::lateUpdate() {
    float dt = static_cast<float>(world().time().deltaTime);
    takeViewDrag();
    takeLookStick(dt);
    turn();
    if (Object* followed = target.get()) {
        followTravel(*followed, dt);
        follow(*followed, dt);
    }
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
    if (pendingLook_.x != 0 || pendingLook_.y != 0) {
        sinceHandTurn_ = 0;
        followSide_ = 0;
    }
    lookAngle_ += pendingLook_.x * turnSpeed;
    steerAngle_ += pendingLook_.x * turnSpeed;
    tiltAngle_ = std::clamp(tiltAngle_ - pendingLook_.y * turnSpeed, tiltMin, tiltMax);
    pendingLook_ = {};
    targetRotation_ = headingRotation(lookAngle_);
}

// Measured from where the target went, not where it faces: he may be turning on the spot, or
// pushed along a wall.
void FreeLookRig::followTravel(const Object& followed, float dt) {
    const Vec3 at = followed.transform().position();
    Vec3 moved = at - lastSeen_;
    moved.y = 0;
    const bool seen = seen_;
    lastSeen_ = at;
    seen_ = true;
    if (dt <= 0)
        return;
    sinceHandTurn_ += dt;
    const float way = length(moved);
    const float speed = way / dt;
    if (!seen || followTurn <= 0 || sinceHandTurn_ < followDelay || way > kPutDown ||
        speed < kLeastWalk) {
        followSide_ = 0;
        return;
    }
    float delta = deltaAngle(lookAngle_, headingOf(moved));
    // Straight toward the camera the shorter way flips sides from frame to frame.
    if (followSide_ != 0 && std::fabs(delta) > kKeepSide && delta * followSide_ < 0)
        delta += 360.0f * followSide_;
    const float left = std::fabs(delta);
    if (left < 1e-3f)
        return;
    followSide_ = delta > 0 ? 1.0f : -1.0f;
    const float pace = followPace > 0 ? std::min(speed / followPace, 1.0f) : 1.0f;
    const float rate = followTurn * pace * std::clamp(left / kSettleAngle, 0.25f, 1.0f);
    lookAngle_ += followSide_ * std::min(left, rate * dt);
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
        .field("followTurn", &FreeLookRig::followTurn)
        .field("followDelay", &FreeLookRig::followDelay)
        .field("followPace", &FreeLookRig::followPace)
        .op<&FreeLookRig::realign>("Realign");
}

static const Registration<FreeLookRig> registration("FreeLookRig");

}  // namespace engine
