#pragma once
#include "activities/Anim.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// The cut-scene player: one step per call. Nothing here ends a cut-scene; its own lists do.
class AnimHandler : public engine::ComponentOf<AnimHandler>, public engine::Singleton<AnimHandler> {
public:
    const char* typeName() const override { return "AnimHandler"; }
    void awake() override { registerInstance(*this); }

    // Starts over with `anim`: its first step, or its switched-off list when it is not Enabled.
    void StartAnim(Anim& anim);
    // Plays the next step of the cut-scene last started; past the last step, nothing.
    void DoAnimWork();
    // Plays the skip list of the cut-scene last started, every time it is asked.
    void SkipAnim();

    static void describe(engine::TypeBuilder<AnimHandler>& t);

private:
    // On the game manager, so a list outlives the cut-scene object that started it.
    static void play(const GameplayEvents& events);

    int currentIndex = 0;
    engine::Ref<Anim> currentAnim;
};
