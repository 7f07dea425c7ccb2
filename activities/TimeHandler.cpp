#include "activities/TimeHandler.hpp"

#include <cmath>
#include <string>

#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/content/registry.hpp"
#include "ui/UIHandler.hpp"

namespace {

constexpr const char* kTick = "CountDown";

// At least two digits, with leading zeros; a negative value keeps its sign in front.
std::string twoDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// "mm:ss" of a span of `seconds`: its minutes and seconds components, so whole hours do not
// show. The span is counted in whole milliseconds, as a time span holds it.
std::string clockText(float seconds) {
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long wholeSeconds = milliseconds / 1000;
    return twoDigits(wholeSeconds / 60 % 60) + ":" + twoDigits(wholeSeconds % 60);
}

}  // namespace

void TimeHandler::StartTime() {
    isTimerOn = true;
    currentTime = requireInstance<LevelHandler>("LevelHandler").CurrentLevel().Time;
    // A second start restarts the count instead of running a second tick beside the first.
    cancelInvoke(kTick);
    invokeRepeating(kTick, 0.0, 1.0, [this] { CountDown(); });
}

void TimeHandler::CountDown() {
    if (isTimerOn)
        currentTime -= 1;
    requireInstance<UIHandler>("UIHandler").TimeText->setText(clockText(currentTime));
    if (currentTime != 0)
        return;
    cancelInvoke(kTick);
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(GameplayEvents{OnTimeFinish.get()});
}

void TimeHandler::describe(engine::TypeBuilder<TimeHandler>& t) {
    t.field("OnTimeFinish", &TimeHandler::OnTimeFinish);
    t.op<&TimeHandler::StartTime>("StartTime");
    t.op<&TimeHandler::ToggleTime>("ToggleTime");
    t.op<&TimeHandler::CountDown>("CountDown");
}

static const engine::Registration<TimeHandler> registration("TimeHandler");
