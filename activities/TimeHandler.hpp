#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

// The level countdown: one tick per second of game time on the HUD's time label, from the
// current level's time down to zero, where it plays OnTimeFinish. What running out of time
// means for the level is up to that event.
class TimeHandler : public engine::ComponentOf<TimeHandler>, public engine::Singleton<TimeHandler> {
public:
    const char* typeName() const override { return "TimeHandler"; }
    void awake() override { registerInstance(*this); }

    engine::Authored<GameplayEvent> OnTimeFinish;

    // Counts down from the current level's time. The first tick comes at once and already
    // takes a second off, so 120 s shows 01:59 straight away.
    void StartTime();
    // Holds (false) or resumes (true) the countdown. While held the tick still redraws.
    void ToggleTime(bool toggle) { isTimerOn = toggle; }
    // One tick.
    void CountDown();

    static void describe(engine::TypeBuilder<TimeHandler>& t);

private:
    float currentTime = 0;  // seconds left
    bool isTimerOn = false;
};
