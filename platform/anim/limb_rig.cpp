/*
 * Poses a figure made of separate parts by writing rotations to their transforms. start finds the
 * animator and records the authored rotations; while that animator runs, each late update returns
 * to them, adds the walking swing, bends limbs toward weighted IK goals and turns the head. The
 * order matters, because the swing and the reach start from the rotations left before them, and
 * without the reset the swing would pile up from frame to frame. The goals come from the
 * animator's IK pass, which has to run earlier in the frame.
 */
#include "platform/anim/limb_rig.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/anim/two_bone_ik.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {

void RigLimb::describe(TypeBuilder<RigLimb>& t) {
    t.field("upper", &RigLimb::upper)
        .field("lower", &RigLimb::lower)
        .field("end", &RigLimb::end)
        .field("bend", &RigLimb::bend);
}

void LimbRig::describe(TypeBuilder<LimbRig>& t) {
    t.field("leftLeg", &LimbRig::leftLeg)
        .field("rightLeg", &LimbRig::rightLeg)
        .field("leftArm", &LimbRig::leftArm)
        .field("rightArm", &LimbRig::rightArm)
        .field("head", &LimbRig::head)
        .field("neckYaw", &LimbRig::neckYaw)
        .field("neckPitch", &LimbRig::neckPitch)
        .field("stride", &LimbRig::stride)
        .field("swing", &LimbRig::swing);
}

static const Registration<RigLimb> limbRegistration("RigLimb");
static const Registration<LimbRig> registration("LimbRig");

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr float kTwoPi = 6.28318530717959f;
constexpr float kWalkingSpeed = 1.5f;  // metres per second at which the swing is full
constexpr float kPaceEasing = 6;       // per second, toward the pace of the moment
constexpr float kLongestStep = 2;      // metres in one frame: a jump, not a walk

// An unset part reads as identity, and setLocal ignores the same unset part later, so a figure may
// lack limbs or a head.
Quat rotationOf(const Ref<Object>& part) {
    const Object* o = part.get();
    return o ? o->transform().localRotation() : Quat::identity();
}

void setLocal(const Ref<Object>& part, Quat rotation) {
    if (Object* o = part.get())
        o->transform().setLocalRotation(rotation);
}

// Only reach needs all three parts; the walking swing works with the upper one alone.
bool complete(const RigLimb& limb) {
    return limb.upper && limb.lower && limb.end;
}

}  // namespace

RigLimb& LimbRig::limb(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot:
            return leftLeg;
        case AvatarIKGoal::RightFoot:
            return rightLeg;
        case AvatarIKGoal::LeftHand:
            return leftArm;
        case AvatarIKGoal::RightHand:
            break;
    }
    return rightArm;
}

void LimbRig::start() {
    for (Object* o = &object(); o && !animator_; o = o->parent())
        animator_ = o->getComponent<Animator>();
    // The index is the numeric value of the limb goal, 0 to 3, and rest_ is read back by the same
    // index in restPose.
    for (int g = 0; g < 4; ++g) {
        const RigLimb& l = limb(static_cast<AvatarIKGoal>(g));
        rest_[static_cast<std::size_t>(g)] = {rotationOf(l.upper), rotationOf(l.lower),
                                              rotationOf(l.end)};
    }
    headRest_ = rotationOf(head);
    restTaken_ = true;
}

void LimbRig::lateUpdate() {
    Animator* animator = animator_.get();
    // Returning before restPose leaves the parts as they were last posed.
    if (!restTaken_ || !animator || !animator->isActiveAndEnabled())
        return;
    restPose();
    swingGait(static_cast<float>(world().time().deltaTime));
    for (int g = 0; g < 4; ++g) {
        const auto goal = static_cast<AvatarIKGoal>(g);
        const IkGoal& ik = animator->ikGoal(goal);
        if (ik.positionWeight > 0 || ik.rotationWeight > 0)
            reach(goal, ik);
    }
    if (animator->lookAt().weight > 0)
        look(animator->lookAt());
}

void LimbRig::restPose() {
    for (int g = 0; g < 4; ++g) {
        const RigLimb& l = limb(static_cast<AvatarIKGoal>(g));
        const Rest& r = rest_[static_cast<std::size_t>(g)];
        setLocal(l.upper, r.upper);
        setLocal(l.lower, r.lower);
        setLocal(l.end, r.end);
    }
    setLocal(head, headRest_);
}

// The walk: legs and arms swing about the hips and shoulders in step with the ground covered,
// fuller the faster the figure goes.
void LimbRig::swingGait(float dt) {
    const Vec3 place = object().transform().position();
    float moved = 0;
    if (placed_) {
        // Height is left out, so being lifted straight up does not swing the legs.
        const Vec3 step{place.x - lastPlace_.x, 0, place.z - lastPlace_.z};
        moved = length(step);
        // A jump of 5 m counts as no movement, yet lastPlace_ still takes the new place, so the
        // next step is measured from there.
        if (moved > kLongestStep)
            moved = 0;
    }
    lastPlace_ = place;
    placed_ = true;
    // This also keeps a zero dt out of the division below. The place is already stored, so ground
    // covered in such a frame does not turn into a burst of speed later.
    if (dt <= 0)
        return;  // game time stands still, and so does the figure
    const float speed = moved / dt;
    const float wanted = std::min(1.0f, speed / kWalkingSpeed);
    // Moving 0.015 m in 0.02 s is 0.75 m/s, so wanted is 0.5 and a pace of 0 rises by 0.5 * 0.12 =
    // 0.06. The inner min stops a long frame from overshooting wanted.
    pace_ += (wanted - pace_) * std::min(1.0f, kPaceEasing * dt);
    // With a stride of 1.4, covering 0.35 m adds a quarter turn, taking the sine from 0 to its
    // peak. The wrap keeps the phase small, so float precision does not fade over a long walk.
    if (stride > 0)
        phase_ = std::fmod(phase_ + moved / stride * kTwoPi, kTwoPi);
    // When the figure stops, the phase holds still and the easing pace shrinks the angle, so the
    // limbs sink back to rest.
    const float angle = swing * pace_ * std::sin(phase_);
    if (angle == 0)
        return;
    // The turn multiplies from the left, so it acts about the parent's right axis on top of the
    // rest rotation.
    auto turn = [](const Ref<Object>& part, float degrees) {
        if (Object* o = part.get())
            o->transform().setLocalRotation(Quat::axisAngle(Vec3::right(), degrees) *
                                            o->transform().localRotation());
    };
    turn(leftLeg.upper, angle);
    turn(rightLeg.upper, -angle);
    turn(leftArm.upper, -angle);
    turn(rightArm.upper, angle);
}

void LimbRig::reach(AvatarIKGoal goal, const IkGoal& ik) {
    RigLimb& l = limb(goal);
    if (!complete(l))
        return;
    Transform& upper = l.upper->transform();
    Transform& lower = l.lower->transform();
    Transform& end = l.end->transform();
    if (ik.positionWeight > 0) {
        const Vec3 root = upper.position();
        // Measured from the current world positions on each call, so the solve uses the limb's
        // present size.
        const float upperLength = distance(root, lower.position());
        const float lowerLength = distance(lower.position(), end.position());
        // The weight blends the target, not the resulting pose: at 0.25 the limb aims a quarter of
        // the way from its swung position to the goal.
        const Vec3 target = lerp(end.position(), ik.position, ik.positionWeight);
        const Quat rig = object().transform().rotation();
        const TwoBonePose pose = solveTwoBone(root, upperLength, lowerLength, target, rig * l.bend);
        const Vec3 front = rig * Vec3::forward();
        // The upper part goes first: turning it carries its child along, so the lower part's world
        // rotation has to be written afterwards.
        upper.setRotation(boneRotation(pose.joint - pose.root, front));
        lower.setRotation(boneRotation(pose.end - pose.joint, front));
    }
    // Follows the bone turns for the same reason, and blends from the rotation the end has after
    // them.
    if (ik.rotationWeight > 0)
        end.setRotation(nlerp(end.rotation(), ik.rotation, ik.rotationWeight));
}

// The head turns toward the target as far as the neck lets it, measured from the way the body
// faces.
void LimbRig::look(const LookAt& lookAt) {
    Object* h = head.get();
    // A target that is not finite would spread through the angles into the head's rotation.
    if (!h || !isFinite(lookAt.position))
        return;
    const Object* parent = h->parent();
    const Quat body = parent ? parent->transform().rotation() : Quat::identity();
    const Vec3 toTarget = body.inverse() * (lookAt.position - h->transform().position());
    const float across = std::hypot(toTarget.x, toTarget.z);
    // A target at the head itself gives no direction, so the head keeps the rest rotation restPose
    // gave it.
    if (across < 1e-4f && std::fabs(toTarget.y) < 1e-4f)
        return;
    // A target straight to the right is at 90 degrees, limited to 70 by the default neckYaw; a
    // weight of 0.5 then turns the head by 35.
    const float yaw = std::clamp(std::atan2(toTarget.x, toTarget.z) * kRadToDeg, -neckYaw, neckYaw);
    const float pitch =
        std::clamp(std::atan2(-toTarget.y, across) * kRadToDeg, -neckPitch, neckPitch);
    const float w = lookAt.weight;
    h->transform().setLocalRotation(Quat::euler({pitch * w, yaw * w, 0}) * headRest_);
}

}  // namespace engine
