#pragma once
#include <string>
#include <vector>

#include "platform/app/event.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

// One day of the calendar's cycle.
struct DailyReward {
    int reward = 0;  // coins

    static void describe(TypeBuilder<DailyReward>& t);
};

// The daily-reward calendar: one reward per calendar day, the days of `rewards` in turn and
// then round again. A reward waits from the first start of the game and from every calendar day
// after the last claim; the claim event says which day of the cycle was claimed, and what it
// pays is for the game to do. Turning the device's clock back never pays a day twice: nothing
// waits again until the calendar has passed the day of the last claim.
//
// Its state lives in the preference store, under `prefsKey` followed by "LastClaim" (the
// calendar day of the last claim) and "NextDay" (the day of the cycle claimed next).
class DailyRewards final : public ComponentOf<DailyRewards> {
public:
    static void describe(TypeBuilder<DailyRewards>& t);
    const char* typeName() const override { return "DailyRewards"; }

    Authored<std::vector<DailyReward>> rewards;
    std::string prefsKey = "DailyReward";

    // 1 while today's reward waits, else 0.
    int availableRewards() const;
    // The reward of day `day` of the cycle (from 0); a day outside it is an authoring error.
    const DailyReward& GetReward(int day) const;
    // The day of the cycle that today stands for: the one waiting, or the one claimed today.
    int todayInCycle() const;
    // Pays today's reward through the claim event; nothing when none waits.
    void ClaimPrize();

    Event<int> onClaimPrize;  // the day of the cycle claimed, from 0

private:
    int nextDay() const;
    int lastClaim() const;
    bool everClaimed() const;
    std::string key(const char* name) const { return prefsKey + name; }
};

}  // namespace engine
