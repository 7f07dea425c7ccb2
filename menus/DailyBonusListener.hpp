#pragma once
#include "platform/app/event.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {
class DailyRewards;
}

// Turns a claimed daily reward into coins on the top bar. It listens to the calendar on its own
// object while it is enabled.
class DailyBonusListener : public engine::ComponentOf<DailyBonusListener> {
public:
    const char* typeName() const override { return "DailyBonusListener"; }
    void onEnable() override;
    void onDisable() override;

    // Without a top bar the claimed reward pays nothing.
    void OnBonusClaimed(int day);

    static void describe(engine::TypeBuilder<DailyBonusListener>& t);

private:
    engine::DailyRewards& calendar() const;

    engine::Event<int>::Token subscription_ = 0;
};
