/*
 * Pays claimed daily rewards as coins: enabling subscribes to the calendar on the same object,
 * each claim looks up that day's reward and adds it through the top bar, and disabling ends the
 * subscription.
 */
#include "menus/DailyBonusListener.hpp"

#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/rewards/daily_rewards.hpp"
#include "ui/TopBarHandler.hpp"

engine::DailyRewards& DailyBonusListener::calendar() const {
    auto* calendar = object().getComponent<engine::DailyRewards>();
    if (!calendar)
        throw engine::AuthoringError("DailyBonusListener on " + object().name() +
                                     ": its object has no DailyRewards calendar to listen to");
    return *calendar;
}

void DailyBonusListener::onEnable() {
    // The callback holds a bare this, so the token is kept for onDisable to end the subscription.
    subscription_ = calendar().onClaimPrize.subscribe([this](int day) { OnBonusClaimed(day); });
}

void DailyBonusListener::onDisable() {
    // Token 0 means not subscribed. The calendar is looked up directly, since calendar() would
    // throw if it has already gone.
    if (subscription_ != 0)
        if (auto* found = object().getComponent<engine::DailyRewards>())
            found->onClaimPrize.unsubscribe(subscription_);
    subscription_ = 0;
}

void DailyBonusListener::OnBonusClaimed(int day) {
    const int amount = calendar().GetReward(day).reward;
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->AddCoins(amount);
}

void DailyBonusListener::describe(engine::TypeBuilder<DailyBonusListener>& t) {
    t.op<&DailyBonusListener::OnBonusClaimed>("OnBonusClaimed");
}

static const engine::Registration<DailyBonusListener> registration("DailyBonusListener");
