#pragma once
#include "activities/Cow.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"
#include "platform/tween/tweens.hpp"

// Milking: while the HUD's milk button is held, every tick adds a step of progress, with the
// cow's milking look and the milk sound on; a release only pauses. Full progress plays the
// cow's completion list.
class MilkHandler : public engine::ComponentOf<MilkHandler>, public engine::Singleton<MilkHandler> {
public:
    const char* typeName() const override { return "MilkHandler"; }
    void awake() override { registerInstance(*this); }

    // Milks `cow` from 0: the first tick runs at once, then one every 0.5 s of game time.
    // Starting again while a milking ticks starts over rather than ticking twice as fast.
    void StartMilking(Cow& cow);
    // Ends a milking before it is complete (the level is over): the tick stops, and the milk
    // sound and the cow's milking look go as a release would take them, so nothing of the
    // milking touches the effects source after this, whatever plays on it next (the fail
    // jingle). Progress and its display stay; without a milking ticking it does nothing.
    void StopMilking();

    float progress() const { return progress_; }

    static void describe(engine::TypeBuilder<MilkHandler>& t);

private:
    // One tick: held or not, as the milk button says now.
    void MilkCow();
    void SetProgress();
    void stopMilkSound();

    engine::Ref<Cow> currentCow;
    float progress_ = 0;  // 0 to 1, single precision as the label shows it
    engine::TweenId fillTween_;
    bool soundReported_ = false;
};
