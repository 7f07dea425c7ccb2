/*
 * Moves the axe between three local poses, rest, raised and struck, by polling an integer
 * parameter of the character on each update. While the parameter is 1, the pose follows from the
 * time since the swing began; afterwards a settle fraction carries the axe from struck back to
 * rest. The rest pose is read once in start, so the axe must be in its carrying place by then.
 */
#include "activities/AxeSwing.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace {
constexpr const char* kHit = "Hit";
constexpr double kLiftSeconds = 1.0;     // up over the shoulder
constexpr double kStrikeSeconds = 0.25;  // then down: the chop lands 1.25 s into the swing
constexpr float kSettleSeconds = 0.5;    // back to carrying after the swing

// Eases in and out with no speed at either end, so the parts of the swing join without a jerk. The
// clamp keeps late times at 1; 0.25 gives 0.0625 * 2.5 = 0.15625.
float smooth(double t) {
    const float x = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return x * x * (3 - 2 * x);
}
}  // namespace

void AxeSwing::start() {
    restPosition_ = object().transform().localPosition();
    restRotation_ = object().transform().localRotation();
}

void AxeSwing::update() {
    engine::Animator* character = Character.get();
    bool hit = false;
    if (character && character->hasInteger(kHit)) {
        hit = character->getInteger(kHit) == 1;
    } else if (!reported_) {
        // Nothing clears this flag, so the error appears once in the component's life.
        reported_ = true;
        engine::log::error(
            object().name() +
            ": AxeSwing has no character with an integer \"Hit\" parameter; the axe stays still");
    }
    const double now = world().time().time;
    // The parameter changed after the last update (the hit routine runs after the updates), so
    // the swing began a frame ago: the chop then lands when the swing's sound is timed for.
    if (hit && !swinging_)
        swingStart_ = now - world().time().deltaTime;
    // Kept so that only the change into a hit sets the start time; later updates of the same swing
    // measure from it.
    swinging_ = hit;
    const engine::Quat raised = engine::Quat::euler(RaisedAngles);
    const engine::Quat struck = engine::Quat::euler(StruckAngles);
    if (hit) {
        // Held at 0 through the swing, so the first update without a hit begins the return.
        settle_ = 0;
        const double t = now - swingStart_;
        if (t < kLiftSeconds) {
            const float k = smooth(t / kLiftSeconds);
            pose(engine::lerp(restPosition_, RaisedPosition, k),
                 engine::nlerp(restRotation_, raised, k));
        } else {
            // At 1.125 s this is smooth(0.5) = 0.5, halfway down. From 1.25 s on the clamp holds
            // it at 1, and the axe stays struck until the parameter drops.
            const float k = smooth((t - kLiftSeconds) / kStrikeSeconds);
            pose(engine::lerp(RaisedPosition, StruckPosition, k), engine::nlerp(raised, struck, k));
        }
        return;
    }
    // Also true before the first swing, when the axe is simply left where it is.
    if (settle_ >= 1)
        return;
    // A frame of 0.1 s adds 0.2; the cap stops a long frame from overshooting.
    settle_ =
        std::min(1.0f, settle_ + static_cast<float>(world().time().deltaTime) / kSettleSeconds);
    const float k = smooth(settle_);
    // The return starts at the struck pose, so it relies on the hit lasting at least 1.25 s.
    pose(engine::lerp(StruckPosition, restPosition_, k), engine::nlerp(struck, restRotation_, k));
}

void AxeSwing::pose(engine::Vec3 position, engine::Quat rotation) {
    object().transform().setLocalPosition(position);
    object().transform().setLocalRotation(rotation);
}

void AxeSwing::describe(engine::TypeBuilder<AxeSwing>& t) {
    t.field("Character", &AxeSwing::Character);
    t.field("RaisedPosition", &AxeSwing::RaisedPosition);
    t.field("RaisedAngles", &AxeSwing::RaisedAngles);
    t.field("StruckPosition", &AxeSwing::StruckPosition);
    t.field("StruckAngles", &AxeSwing::StruckAngles);
}

static const engine::Registration<AxeSwing> registration("AxeSwing");
