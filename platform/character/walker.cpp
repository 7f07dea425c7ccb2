#include "platform/character/walker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/camera/free_look_rig.hpp"
#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string stepHeightProblem(const float& height) {
    if (std::isfinite(height) && height >= 0)
        return {};
    return "a walker's stepHeight must be a finite length of 0 or more, found " + number(height);
}

std::string maxSlopeProblem(const float& degrees) {
    if (std::isfinite(degrees) && degrees >= 0 && degrees < 90)
        return {};
    return "a walker's maxSlope must be an angle from 0 up to, not including, 90 degrees, found " +
           number(degrees);
}

// A stick turned farther than this from where it was is a new way to go, taken from the camera.
constexpr float kNewWay = 30.0f;

const FreeLookRig* lookRigOf(const Object* view) {
    return view ? view->getComponent<FreeLookRig>() : nullptr;
}

}  // namespace

void Walker::setMoveInput(Vec2 input) {
    moveInput_ = {std::clamp(input.x, -1.0f, 1.0f), std::clamp(input.y, -1.0f, 1.0f)};
}

bool Walker::running() const {
    if (running_)
        return true;
    const Animator* animator = object().getComponent<Animator>();
    const AnimatorController* set = animator ? animator->controller() : nullptr;
    return set && !runSet.empty() && set->name() == runSet;
}

void Walker::onDisable() {
    body_.detach();
    velocity_ = {};
    moveInput_ = {};
    steeredInput_ = {};
    speed_ = 0;
    // Switched off alone (a conversation, the end of a level), he stands rather than walking on
    // the spot; with his whole object going, the animator goes too and needs no telling.
    if (const Animator* animator = object().getComponent<Animator>();
        animator && animator->isActiveAndEnabled())
        tellAnimator(0);
}

float Walker::moveHeading() const {
    const Object* view = camera.get();
    if (const FreeLookRig* rig = lookRigOf(view))
        return rig->steerHeading();
    return view ? headingOf(view->transform().forward()) : 0.0f;
}

// Let go, or pushed a new way, the walker goes by the camera as the player sees it now; held
// the same way, it keeps going where it went while the camera comes round behind it.
void Walker::keepSteering() {
    FreeLookRig* rig = camera.get() ? camera.get()->getComponent<FreeLookRig>() : nullptr;
    if (!rig)
        return;
    const bool still = moveInput_.x == 0 && moveInput_.y == 0;
    const bool wasStill = steeredInput_.x == 0 && steeredInput_.y == 0;
    const auto wayOf = [](Vec2 v) { return std::atan2(v.x, v.y) * (180.0f / 3.14159265f); };
    if (still || wasStill ||
        std::fabs(deltaAngle(wayOf(steeredInput_), wayOf(moveInput_))) > kNewWay) {
        rig->settleSteer();
        steeredInput_ = moveInput_;
    }
}

Vec3 Walker::wantedDirection() const {
    Vec3 forward = Vec3::forward();
    Vec3 right = Vec3::right();
    if (camera.get()) {
        const float heading = moveHeading();
        forward = headingDirection(heading);
        right = headingDirection(heading + 90.0f);
    }
    Vec3 wanted = forward * moveInput_.y + right * moveInput_.x;
    // A diagonal is no faster than straight ahead.
    float amount = length(wanted);
    return amount > 1.0f ? wanted / amount : wanted;
}

void Walker::face(Vec3 direction, float dt) {
    Transform& transform = object().transform();
    float current = headingOf(transform.forward());
    float next = moveAngleTowards(current, headingOf(direction), turnSpeed * dt);
    transform.setRotation(headingRotation(next));
}

void Walker::tellAnimator(int pace) const {
    Animator* animator = object().getComponent<Animator>();
    const AnimatorController* set = animator ? animator->controller() : nullptr;
    if (!set || paceParameter.empty())
        return;
    for (const AnimatorParameter& parameter : set->parameters)
        if (parameter.kind == AnimatorParameterKind::Int && parameter.name == paceParameter) {
            animator->setInteger(paceParameter, pace);
            return;
        }
}

void Walker::tellBody(Vec3 velocity) const {
    // Only a kinematic body: one that is not would be moved a second time by the physics step.
    if (Rigidbody* body = object().getComponent<Rigidbody>(); body && body->isKinematic)
        body->velocity = velocity;
}

void Walker::update() {
    float dt = static_cast<float>(world().time().deltaTime);
    keepSteering();
    Vec3 direction = wantedDirection();
    bool run = running();
    Vec3 velocity = direction * (run ? runSpeed : walkSpeed);
    speed_ = length(velocity);
    tellAnimator(speed_ <= 0 ? 0 : run ? 2 : 1);
    tellBody(velocity);
    velocity_ = velocity;

    Transform& transform = object().transform();
    if (!body_.attached() && !body_.attach(object())) {
        Vec3 position = transform.position() + velocity * dt;
        position.y = groundHeight;
        transform.setPosition(position);
    }
    if (speed_ > 0 && dt > 0)
        face(direction, dt);
}

void Walker::fixedUpdate() {
    // A solid walker goes where the solid world lets it, one physics step at a time.
    if (!body_.attached())
        return;
    const auto dt = static_cast<float>(world().time().fixedDeltaTime);
    body_.walk(velocity_, dt, {stepHeight, maxSlope, groundHeight});
}

void Walker::describe(TypeBuilder<Walker>& t) {
    t.field("camera", &Walker::camera)
        .field("walkSpeed", &Walker::walkSpeed)
        .field("runSpeed", &Walker::runSpeed)
        .field("turnSpeed", &Walker::turnSpeed)
        .field("groundHeight", &Walker::groundHeight)
        .field("stepHeight", &Walker::stepHeight)
        .check(stepHeightProblem)
        .field("maxSlope", &Walker::maxSlope)
        .check(maxSlopeProblem)
        .field("walkSet", &Walker::walkSet)
        .field("runSet", &Walker::runSet)
        .field("paceParameter", &Walker::paceParameter)
        .op<&Walker::toggleRun>("ToggleRun")
        .op<&Walker::setRunning>("SetRunning");
}

static const Registration<Walker> registration("Walker");

}  // namespace engine
