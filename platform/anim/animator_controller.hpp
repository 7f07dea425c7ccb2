#pragma once
#include <string>
#include <vector>

#include "platform/content/asset.hpp"

namespace engine {

enum class AnimatorParameterKind { Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    int defaultValue = 0;  // a bool's default is non-zero for true
};

// A call an animation makes at a time of its motion: the operation `function` (a bindable
// operation's name) on every component of the animated object that has one, given whichever
// of the arguments its signature takes.
struct AnimationEvent {
    float time = 0;  // seconds into the motion
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// A movement set for an Animator, reduced to what the game reads and what drives its events:
// its parameters with their defaults, and one motion of `length` seconds, looped or not, with
// its events. The desktop backend draws the motion itself from the clips it names.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    float length = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;
};

// A skeleton description: which rig the animations drive. Headless it is only its name; the
// desktop attaches the bone mapping.
class Avatar final : public Asset {
public:
    bool humanoid = true;
};

}  // namespace engine
