#pragma once
#include "platform/math.hpp"

namespace engine {

class Animator;

// The four limb goals of a humanoid, numbered as content numbers them.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct IkGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;  // 0 leaves the limb to the animation, 1 pins it
    float rotationWeight = 0;
};

struct LookAt {
    float weight = 0;
    Vec3 position;
};

// Implemented by components that steer a character's limbs. During the animation pass of every
// frame each animator starts from no goals (all weights 0, no look-at) and calls this on every
// active and enabled handler on its own object, which sets the goals it wants through the
// animator; the renderer then applies what was set.
class AnimatorIkHandler {
public:
    virtual ~AnimatorIkHandler() = default;
    virtual void onAnimatorIK(Animator& animator) = 0;
};

}  // namespace engine
