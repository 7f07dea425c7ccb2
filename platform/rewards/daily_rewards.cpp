#include "platform/rewards/daily_rewards.hpp"

#include "platform/app/app.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/prefs.hpp"
#include "platform/rewards/daily_rewards_panel.hpp"
#include "platform/world.hpp"

namespace engine {

void DailyReward::describe(TypeBuilder<DailyReward>& t) {
    t.field("reward", &DailyReward::reward);
}
static const Registration<DailyReward> rewardRegistration("DailyReward");

void DailyRewards::describe(TypeBuilder<DailyRewards>& t) {
    t.field("rewards", &DailyRewards::rewards)
        .field("prefsKey", &DailyRewards::prefsKey)
        .op<&DailyRewards::ClaimPrize>("ClaimPrize");
}
static const Registration<DailyRewards> registration("DailyRewards");

bool DailyRewards::everClaimed() const {
    return Prefs::hasKey(key("LastClaim"));
}

int DailyRewards::lastClaim() const {
    return Prefs::getInt(key("LastClaim"), 0);
}

// A stored day outside the cycle (a save from a longer calendar, or a damaged one) starts the
// cycle again; what is stored stays until the next claim writes over it.
int DailyRewards::nextDay() const {
    const int days = static_cast<int>(rewards->size());
    const int stored = Prefs::getInt(key("NextDay"), 0);
    if (stored >= 0 && stored < days)
        return stored;
    log::error("preferences: " + key("NextDay") + " is " + std::to_string(stored) +
               ", outside the " + std::to_string(days) + " days of " + object().name() +
               "'s calendar; the cycle starts again at day 1");
    return 0;
}

int DailyRewards::availableRewards() const {
    if (rewards->empty())
        return 0;
    if (!everClaimed())
        return 1;
    // Only a later day: the same day, or a clock turned back, pays nothing.
    return world().app().wallClock().today() > lastClaim() ? 1 : 0;
}

int DailyRewards::todayInCycle() const {
    const int days = static_cast<int>(rewards->size());
    if (days == 0)
        return 0;
    const int next = nextDay();
    return availableRewards() > 0 || !everClaimed() ? next : (next + days - 1) % days;
}

const DailyReward& DailyRewards::GetReward(int day) const {
    return authoredAt(*rewards, day, object().name() + ".rewards");
}

void DailyRewards::ClaimPrize() {
    if (availableRewards() == 0)
        return;
    const int day = nextDay();
    // Stored before anyone hears of it, so a second claim in the same call chain finds nothing.
    Prefs::setInt(key("LastClaim"), world().app().wallClock().today());
    Prefs::setInt(key("NextDay"), (day + 1) % static_cast<int>(rewards->size()));
    onClaimPrize.raise(day);
    if (auto* panel = object().getComponent<DailyRewardsPanel>())
        panel->Refresh();
}

}  // namespace engine
