/*
 * Shows rewarded ads and hands the outcome to the caller from update(). ShowAd either shows the
 * held ad and stores the success action, or stores the failure action and starts a load. The
 * reward callback only sets a flag and logs, and update() later consumes that flag and runs the
 * action. Ads are replaced after closing or failing to open, each load clearing _rewardedAd first.
 */
#include "ads/RewardedAdScript.hpp"

#include "ads/AdText.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace ads = engine::ads;

void RewardedAdScript::LoadAd() {
    // Empties the slot at once, so IsRewardedAdAvaiable returns false until onLoaded stores the
    // new ad.
    if (std::shared_ptr<ads::FullScreenAd> old = _rewardedAd.take())
        old->destroy();
    engine::log::info("Loading the rewarded ad.");
    world().ads().load(ads::AdFormat::Rewarded, adID, ads::AdRequest{},
                       gate.guard([this](std::shared_ptr<ads::FullScreenAd> ad,
                                         const std::optional<ads::AdError>& error) {
                           onLoaded(std::move(ad), error);
                       }));
}

void RewardedAdScript::onLoaded(std::shared_ptr<ads::FullScreenAd> ad,
                                const std::optional<ads::AdError>& error) {
    // Covers a null ad without an error too, so the optional is passed on whole. No retry follows;
    // the next ShowAd that finds no ad starts a load.
    if (!ad || error) {
        engine::log::error("Rewarded ad failed to load an ad with error : " + ad_text::of(error));
        return;
    }
    engine::log::info("Rewarded ad loaded with response : " + ad_text::of(ad->responseInfo()));
    _rewardedAd.set(ad);
    RegisterEventHandlers(ad);
}

void RewardedAdScript::RegisterEventHandlers(const std::shared_ptr<ads::FullScreenAd>& ad) {
    ads::FullScreenEvents events;
    events.paid = gate.guard([](const ads::AdValue& value) {
        engine::log::info("Rewarded ad paid " + ad_text::of(value) + ".");
    });
    events.impression =
        gate.guard([] { engine::log::info("Rewarded ad recorded an impression."); });
    events.clicked = gate.guard([] { engine::log::info("Rewarded ad was clicked."); });
    events.opened =
        gate.guard([] { engine::log::info("Rewarded ad full screen content opened."); });
    events.closed = gate.guard([this] {
        engine::log::info("Rewarded ad full screen content closed.");
        // Closing does not touch the reward flag, so a reward already set still reaches update()
        // while the next ad loads.
        LoadAd();
    });
    events.failedToOpen = gate.guard([this](const ads::AdError& error) {
        engine::log::error("Rewarded ad failed to open full screen content with error : " +
                           error.message);
        LoadAd();
    });
    ad->setEvents(std::move(events));
}

bool RewardedAdScript::IsRewardedAdAvaiable() const {
    std::shared_ptr<ads::FullScreenAd> ad = _rewardedAd.get();
    return ad && ad->canShow();
}

void RewardedAdScript::ShowAd(std::function<void()> _onSuccess, std::function<void()> _onFailed) {
    std::shared_ptr<ads::FullScreenAd> ad = _rewardedAd.get();
    if (ad && ad->canShow()) {
        // Stored before the show, so the action is in place by the time the reward sets the flag.
        // The failure action is not kept on this path.
        onSuccesWatch = std::move(_onSuccess);
        ad->show(gate.guard([this](const ads::Reward& reward) {
            // The caller's action is not run here, because this callback arrives on the service's
            // thread; the flag carries the news to update().
            rewardForUser.set();
            engine::log::info("Rewarded ad rewarded the user. Type: " + reward.type +
                              ", amount: " + ad_text::amount(reward.amount) + ".");
        }));
        return;
    }
    engine::log::error("Rewarded ad is not ready yet.");
    // The failure is reported through update() as well, so the caller gets its answer after ShowAd
    // has returned. For example, a call with an empty slot logs the error, sets this flag and
    // requests an ad; the next update() runs the failure action, whether or not that ad has
    // arrived.
    noRewardForUser = true;
    onFailedWatch = std::move(_onFailed);
    LoadAd();
}

// The flag is consumed before the action is tested, so a reward with an empty action is used up
// rather than left for a later one. If both flags are set in the same frame, success runs first.
void RewardedAdScript::update() {
    // Each flag is cleared before its action runs, so an action runs once per setting.
    if (rewardForUser.consume() && onSuccesWatch)
        onSuccesWatch();
    if (noRewardForUser) {
        noRewardForUser = false;
        if (onFailedWatch)
            onFailedWatch();
    }
}

void RewardedAdScript::DestroyAd() {
    if (std::shared_ptr<ads::FullScreenAd> ad = _rewardedAd.take()) {
        engine::log::info("Destroying rewarded ad.");
        ad->destroy();
    }
}

void RewardedAdScript::LogResponseInfo() const {
    if (std::shared_ptr<ads::FullScreenAd> ad = _rewardedAd.get())
        engine::log::info(ad_text::of(ad->responseInfo()));
}

void RewardedAdScript::onDestroy() {
    // No handler may reach a component that is gone; the ad goes without a line of its own.
    gate.close();
    if (std::shared_ptr<ads::FullScreenAd> ad = _rewardedAd.take())
        ad->destroy();
}

void RewardedAdScript::describe(engine::TypeBuilder<RewardedAdScript>& t) {
    t.field("adID", &RewardedAdScript::adID);
    // ShowAd is not among the operations here: it takes two callbacks, and AdmobManager calls it
    // directly.
    t.op<&RewardedAdScript::LoadAd>("LoadAd");
    t.op<&RewardedAdScript::DestroyAd>("DestroyAd");
    t.op<&RewardedAdScript::LogResponseInfo>("LogResponseInfo");
}

static const engine::Registration<RewardedAdScript> registration("RewardedAdScript");
