#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

// The level countdown. Its owner fills in the count itself; here is only what level completion
// and failure call.
class TimeHandler : public engine::ComponentOf<TimeHandler>, public engine::Singleton<TimeHandler> {
public:
    const char* typeName() const override { return "TimeHandler"; }
    void awake() override { registerInstance(*this); }

    // Holds (false) or resumes (true) the countdown.
    void ToggleTime(bool toggle) { isTimerOn = toggle; }

    static void describe(engine::TypeBuilder<TimeHandler>& t);

private:
    bool isTimerOn = false;
};
