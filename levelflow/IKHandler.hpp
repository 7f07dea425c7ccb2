#pragma once
#include <vector>

#include "levelflow/IKDetail.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/ik.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// Pins a character's hands and feet to markers and turns its head to a look-at marker, in the
// IK pass of the animator on the same object. Event lists switch limbs on and off and move
// their goals; every pass applies the list as it stands, with nothing blended over time.
class IKHandler : public engine::ComponentOf<IKHandler>, public engine::AnimatorIkHandler {
public:
    const char* typeName() const override { return "IKHandler"; }
    void start() override;
    void onAnimatorIK(engine::Animator& animator) override;

    bool LookIK = false;
    engine::Ref<engine::Object> LookPOS;
    // The limb entries, normally one per limb. The operations below change their flags and
    // markers while the level plays.
    std::vector<IKDetail> IKHandles;

    void ToggleLookIK(bool toggle) { LookIK = toggle; }
    // The first entry driving that limb takes the marker; without one nothing changes.
    void SetLeftHandIK(engine::Object& marker) {
        setGoalMarker(engine::AvatarIKGoal::LeftHand, marker);
    }
    void SetRightHandIK(engine::Object& marker) {
        setGoalMarker(engine::AvatarIKGoal::RightHand, marker);
    }
    void SetLeftFootIK(engine::Object& marker) {
        setGoalMarker(engine::AvatarIKGoal::LeftFoot, marker);
    }
    void SetRightFootIK(engine::Object& marker) {
        setGoalMarker(engine::AvatarIKGoal::RightFoot, marker);
    }
    // An index outside the list changes nothing and writes one error line.
    void TurnOnIK(int index) { setActive(index, true); }
    void TurnOffIK(int index) { setActive(index, false); }

    static void describe(engine::TypeBuilder<IKHandler>& t);

private:
    void setGoalMarker(engine::AvatarIKGoal goal, engine::Object& marker);
    void setActive(int index, bool active);

    engine::Ref<engine::Animator> animator;  // the character's, found at start-up
};
