#include "platform/ads/ad_service.hpp"
#include "platform/anim/animation.hpp"
#include "platform/main_thread_queue.hpp"
#include "platform/physics/physics.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

// The frame. Every other part of the engine and the game relies on this order; change it here
// and nowhere else.
void World::runFrame() {
    // Time first: every phase below sees this frame's values.
    advanceTime(time_, clock_->advance());

    // 1. Input: pointer events the backend queued since the last frame reach the widgets.
    //    Then what other threads have for the main thread: the ad service delivers the answers
    //    due by now on its own thread, and the work those answers handed over runs here, in
    //    the order it arrived.
    ui_->pointer().deliver();
    ads_->deliver(time_.realTime);
    mainThread_->drain();

    // 2. Fixed steps of scaled time: none while the time scale is 0, several after a slow frame.
    constexpr int kMaxFixedStepsPerFrame = 8;
    const Ticks fixedStep = toTicks(time_.fixedDeltaTime);
    int steps = 0;
    while (time_.fixedTicks + fixedStep <= time_.ticks) {
        if (++steps > kMaxFixedStepsPerFrame) {
            time_.fixedTicks = time_.ticks;  // drop the backlog rather than spiral
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTicks += fixedStep;
        time_.fixedTime = toSeconds(time_.fixedTicks);
        lifecycle_.runFixedUpdates();
        stepPhysics();
    }

    // 3. Start-ups of components woken before this frame, ahead of their first update.
    lifecycle_.runStarts();
    // 4. Updates.
    lifecycle_.runUpdates();
    // 5. Routines whose waits have ended, then due repeating invocations.
    scheduler_.resumeDue();
    // 6. Tweens, then animation (events, IK): both after every update and routine has set its
    //    targets, and before the late updates, so cameras follow what they moved.
    tweens_->advance();
    animation_->advance();
    // 7. Late updates: cameras and anything that follows what moved this frame.
    lifecycle_.runLateUpdates();
    // 8. Destroys last, since earlier phases may still look the objects up this frame; then a
    //    pending scene change, which may unload and load scenes.
    runEndOfFrame();
}

// Moves the bodies, finds the overlaps and delivers the step's trigger events.
void World::stepPhysics() {
    physics_->step();
}

}  // namespace engine
