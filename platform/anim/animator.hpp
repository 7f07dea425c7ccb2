#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/anim/ik.hpp"
#include "platform/app/live_list.hpp"
#include "platform/component.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

// Animates a character with a movement set (controller) on a skeleton description (avatar).
// The stand-in keeps the controller's parameters, plays its one motion on scaled time from the
// moment the animator is enabled (re-enabling starts it over), fires the motion's events and
// runs the IK pass; the desktop draws the pose. Asking for a parameter the controller does not
// have writes an error line and reads as false or 0.
class Animator final : public ComponentOf<Animator> {
public:
    static void describe(TypeBuilder<Animator>& t);
    const char* typeName() const override { return "Animator"; }

    const AnimatorController* controller() const { return controller_.get(); }
    // A new movement set starts from its own defaults and from the start of its motion.
    void setController(const AnimatorController* controller);
    const Avatar* avatar() const { return avatar_.get(); }
    void setAvatar(const Avatar* avatar) { avatar_ = AssetRef<Avatar>(avatar, avatar_.label()); }

    // Whether the movement set has an integer parameter of that name; asking writes no line.
    bool hasInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    int getInteger(std::string_view name) const;
    void setInteger(std::string_view name, int value);

    // Seconds into the motion.
    double playbackTime() const { return playback_; }

    // IK: for AnimatorIkHandler::onAnimatorIK, and read by the renderer afterwards.
    void setIKPosition(AvatarIKGoal goal, Vec3 position) { goalOf(goal).position = position; }
    void setIKRotation(AvatarIKGoal goal, Quat rotation) { goalOf(goal).rotation = rotation; }
    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    void setIKRotationWeight(AvatarIKGoal goal, float weight);
    void setLookAtWeight(float weight);
    void setLookAtPosition(Vec3 position) { lookAt_.position = position; }
    const IkGoal& ikGoal(AvatarIKGoal goal) const { return goals_[static_cast<std::size_t>(goal)]; }
    const LookAt& lookAt() const { return lookAt_; }

    // One frame of animation; the Animation service calls it.
    void advance(double seconds);

    void onEnable() override;
    void onDisable() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterKind kind;
        int value;
    };
    // An event bound to one receiving component, resolved once per movement set.
    struct BoundEvent {
        std::size_t event;
        Action call;
    };

    IkGoal& goalOf(AvatarIKGoal goal) { return goals_[static_cast<std::size_t>(goal)]; }
    const Parameter* find(std::string_view name, AnimatorParameterKind kind) const;
    void syncParameters() const;
    void bindEvents();
    void fireEvents(double from, double to, bool includeFrom);
    void runIkPass();

    AssetRef<AnimatorController> controller_;
    AssetRef<Avatar> avatar_;
    mutable std::vector<Parameter> parameters_;
    mutable const AnimatorController* parametersOf_ = nullptr;
    std::vector<BoundEvent> bound_;
    const AnimatorController* boundFor_ = nullptr;
    double playback_ = 0;
    bool fresh_ = true;  // no frame has played since the motion (re)started
    std::array<IkGoal, 4> goals_{};
    LookAt lookAt_;
    LiveList<Animator>::Slot slot_;
    friend class Animation;
};

}  // namespace engine
