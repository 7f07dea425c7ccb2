#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/tween/tweens.hpp"

// Wood chopping: each tap of the HUD's chop button is one swing of the farmer's axe that adds a
// step of progress; the button hides while the swing runs. A hit that ends at full progress or
// more plays the completion list, again on every later hit: nothing caps the count.
class AxeHandler : public engine::ComponentOf<AxeHandler>, public engine::Singleton<AxeHandler> {
public:
    const char* typeName() const override { return "AxeHandler"; }
    void awake() override { registerInstance(*this); }

    engine::Authored<GameplayEvents> OnComplete;

    // Chopping from 0, shown at once.
    void StartCutting();
    // One swing, on a routine of this handler: 1.5 s up and down with the character's "Hit"
    // parameter at 1, then the step, then 1 s to recover before the button shows again.
    void HitAxe();

    float progress() const { return progress_; }

    static void describe(engine::TypeBuilder<AxeHandler>& t);

private:
    engine::Routine HitAxeTimed();
    void SetProgress();
    void setHit(int value);

    float progress_ = 0;  // single precision, as the label shows it
    bool hitReported_ = false;
    engine::TweenId fillTween_;  // a missing animator is one error line per chopping
};
