#pragma once
#include <array>

#include "platform/anim/ik.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

namespace engine {

class Animator;

// One two-bone limb of a figure built from parts: the upper part's pivot (shoulder, hip), the
// lower part's (elbow, knee) and the end's (hand, foot). Each pivot is a child of the one
// before and the limb hangs along its pivots' -Y at rest.
struct RigLimb {
    Ref<Object> upper;
    Ref<Object> lower;
    Ref<Object> end;
    Vec3 bend{0, 0, 1};  // the way the middle joint bends, in the rig's own axes

    static void describe(TypeBuilder<RigLimb>& t);
};

// Poses a character built from parts, the way a skinned rig would be posed: the authored
// layout is the rest pose, the legs and arms swing while the character moves over the ground,
// and the IK goals and look-at its animator holds after the IK pass are reached with a
// two-bone solve (the bones keep their lengths; the elbows and knees bend toward the limb's
// bend direction) and a head turn limited to the neck's reach. It sits on the figure's root
// part (the character's look) and reads the animator on its own object or the nearest one
// above it; it poses nothing while that animator is not running.
class LimbRig final : public ComponentOf<LimbRig> {
public:
    static void describe(TypeBuilder<LimbRig>& t);
    const char* typeName() const override { return "LimbRig"; }
    void start() override;
    void lateUpdate() override;

    // By limb goal: left foot, right foot, left hand, right hand.
    RigLimb leftLeg, rightLeg, leftArm, rightArm;
    Ref<Object> head;
    float neckYaw = 70;    // degrees the head turns to either side at most
    float neckPitch = 35;  // degrees it tips up or down at most
    float stride = 1.4f;   // metres over the ground per full swing of the legs
    float swing = 26;      // degrees the legs swing at a walk; the arms swing the other way

private:
    struct Rest {
        Quat upper, lower, end;
    };

    RigLimb& limb(AvatarIKGoal goal);
    void restPose();
    void swingGait(float dt);
    void reach(AvatarIKGoal goal, const IkGoal& ik);
    void look(const LookAt& lookAt);

    Ref<Animator> animator_;
    std::array<Rest, 4> rest_{};
    Quat headRest_;
    bool restTaken_ = false;
    bool placed_ = false;
    Vec3 lastPlace_;
    float phase_ = 0;  // radians along the gait
    float pace_ = 0;   // 0 standing to 1 walking, eased
};

}  // namespace engine
