/*
 * Draws the reward calendar found on the same object and keeps a claim button in step with it.
 * update() watches the canvas and calls Refresh() when it turns visible;
 * DailyRewards::ClaimPrize() calls it too after a claim. Nothing is kept between redraws but the
 * last seen visibility: the calendar is read afresh.
 */
#include "platform/rewards/daily_rewards_panel.hpp"

#include <string>

#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/rewards/daily_rewards.hpp"

namespace engine {

void DailyRewardDayView::describe(TypeBuilder<DailyRewardDayView>& t) {
    t.field("amount", &DailyRewardDayView::amount)
        .field("claimed", &DailyRewardDayView::claimed)
        .field("today", &DailyRewardDayView::today);
}
static const Registration<DailyRewardDayView> dayRegistration("DailyRewardDayView");

void DailyRewardsPanel::describe(TypeBuilder<DailyRewardsPanel>& t) {
    t.field("canvas", &DailyRewardsPanel::canvas)
        .field("days", &DailyRewardsPanel::days)
        .field("claimButton", &DailyRewardsPanel::claimButton)
        .op<&DailyRewardsPanel::Refresh>("Refresh")
        .op<&DailyRewardsPanel::Close>("Close");
}
static const Registration<DailyRewardsPanel> registration("DailyRewardsPanel");

void DailyRewardsPanel::update() {
    const bool shown = canvas && canvas->activeInHierarchy();
    if (shown && !shown_)
        Refresh();
    // Stored after Refresh(), so if that throws, the next update tries again while the canvas is
    // visible.
    shown_ = shown;
}

void DailyRewardsPanel::Refresh() {
    const auto* calendar = object().getComponent<DailyRewards>();
    if (!calendar)
        throw AuthoringError("DailyRewardsPanel on " + object().name() +
                             ": its object has no DailyRewards calendar");
    const bool waiting = calendar->availableRewards() > 0;
    const int today = calendar->todayInCycle();
    const int cycle = static_cast<int>(calendar->rewards->size());
    for (int i = 0; i < static_cast<int>(days->size()); ++i) {
        const DailyRewardDayView& view = (*days)[static_cast<std::size_t>(i)];
        // Views past the end of the cycle keep their text, since GetReward() treats such a day as
        // an authoring error.
        if (i < cycle)
            view.amount->setText(std::to_string(calendar->GetReward(i).reward));
        // With today at 2, days 0 and 1 show as claimed; day 2 joins them once its reward no
        // longer waits.
        view.claimed->setActive(i < today || (i == today && !waiting));
        view.today->setActive(i == today);
    }
    claimButton->setInteractable(waiting);
}

void DailyRewardsPanel::Close() {
    canvas->setActive(false);
}

}  // namespace engine
