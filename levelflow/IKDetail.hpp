#pragma once
#include <string>

#include "platform/anim/ik.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One limb of a character pinned by IK: which limb, whether it is pinned now, and the marker
// whose world position and rotation it goes to.
struct IKDetail {
    std::string Name;  // for authors only
    engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::LeftFoot;
    bool IKActive = false;  // pinned with weight 1, or left to the animation with weight 0
    engine::Ref<engine::Object> IKTransform;

    static void describe(engine::TypeBuilder<IKDetail>& t);
};
