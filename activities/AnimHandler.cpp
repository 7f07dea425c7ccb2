/*
 * Plays a cut-scene by handing its event lists to the game manager. StartAnim resets the index and
 * the reference that the later step and skip calls read, so before a start those calls do nothing.
 * A step call hands over a single event, wrapped in a list of its own.
 */
#include "activities/AnimHandler.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"

void AnimHandler::StartAnim(Anim& anim) {
    // Both members are set before a list plays, because an event in that list may call back into
    // this handler and must find the new cut-scene at step 0.
    currentIndex = 0;
    currentAnim = anim;
    currentAnim.setLabel("AnimHandler.currentAnim");
    if (anim.Enabled) {
        anim.ParentObject->setActive(true);
        DoAnimWork();
    } else {
        play(anim.OnDisabledTasks);
    }
}

void AnimHandler::DoAnimWork() {
    const Anim* anim = currentAnim.get();
    if (!anim)
        return;  // nothing started, or the cut-scene is gone
    const GameplayEvents& steps = anim->EnabledTasks;
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= steps.size())
        return;
    // The index moves on even when there is no game manager to play the step.
    const GameplayEvent& step = steps[static_cast<std::size_t>(currentIndex++)];
    play(GameplayEvents{step});
}

void AnimHandler::SkipAnim() {
    if (const Anim* anim = currentAnim.get())
        play(anim->OnSkipTasks);
}

void AnimHandler::play(const GameplayEvents& events) {
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(events);
}

void AnimHandler::describe(engine::TypeBuilder<AnimHandler>& t) {
    t.op<&AnimHandler::StartAnim>("StartAnim");
    t.op<&AnimHandler::DoAnimWork>("DoAnimWork");
    t.op<&AnimHandler::SkipAnim>("SkipAnim");
}

static const engine::Registration<AnimHandler> registration("AnimHandler");
