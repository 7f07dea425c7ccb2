/*
 * Keeps one interstitial ready by cycling through load, show and reload. LoadAd empties
 * interstitialAd and sends a request, onLoaded fills the slot and attaches handlers, and those
 * handlers call LoadAd again when the ad closes or fails to open. A failed load does not continue
 * the cycle; another LoadAd call has to restart it.
 */
#include "ads/InterstitialAdScript.hpp"

#include "ads/AdText.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace ads = engine::ads;

void InterstitialAdScript::LoadAd() {
    // The held ad goes before the new request is made, so IsInterstitialAvaiable returns false
    // from here until onLoaded stores a replacement.
    DestroyAd();
    engine::log::info("Loading interstitial ad.");
    world().ads().load(ads::AdFormat::Interstitial, adID, ads::AdRequest{},
                       gate.guard([this](std::shared_ptr<ads::FullScreenAd> ad,
                                         const std::optional<ads::AdError>& error) {
                           onLoaded(std::move(ad), error);
                       }));
}

void InterstitialAdScript::onLoaded(std::shared_ptr<ads::FullScreenAd> ad,
                                    const std::optional<ads::AdError>& error) {
    // An error and a null ad are logged apart, so the log tells a refused load from an answer that
    // carried nothing. Neither stores an ad or starts a retry.
    if (error) {
        engine::log::error("Interstitial ad failed to load an ad with error : " + error->message);
        return;
    }
    if (!ad) {
        engine::log::error(
            "Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    engine::log::info("Interstitial ad loaded with response : " + ad_text::of(ad->responseInfo()));
    interstitialAd.set(ad);
    // Needed for each ad, because handlers belong to the ad object and each load brings a new one.
    RegisterEventHandlers(ad);
}

void InterstitialAdScript::RegisterEventHandlers(const std::shared_ptr<ads::FullScreenAd>& ad) {
    ads::FullScreenEvents events;
    events.paid = gate.guard([](const ads::AdValue& value) {
        engine::log::info("Interstitial ad paid " + ad_text::of(value) + ".");
    });
    events.impression =
        gate.guard([] { engine::log::info("Interstitial ad recorded an impression."); });
    events.clicked = gate.guard([] { engine::log::info("Interstitial ad was clicked."); });
    events.opened =
        gate.guard([] { engine::log::info("Interstitial ad full screen content opened."); });
    events.closed = gate.guard([this] {
        engine::log::info("Interstitial ad full screen content closed.");
        // The closed ad is still in the slot, since ShowAd does not take it out; LoadAd removes
        // and destroys it before requesting the next.
        LoadAd();
    });
    events.failedToOpen = gate.guard([this](const ads::AdError& error) {
        engine::log::error("Interstitial ad failed to open full screen content with error : " +
                           error.message);
        LoadAd();
    });
    ad->setEvents(std::move(events));
}

void InterstitialAdScript::ShowAd() {
    // The local pointer keeps the ad alive through the check and the show, even if the slot is
    // emptied meanwhile.
    std::shared_ptr<ads::FullScreenAd> ad = interstitialAd.get();
    if (ad && ad->canShow()) {
        engine::log::info("Showing interstitial ad.");
        ad->show();
        return;
    }
    engine::log::error("Interstitial ad is not ready yet.");
}

bool InterstitialAdScript::IsInterstitialAvaiable() const {
    std::shared_ptr<ads::FullScreenAd> ad = interstitialAd.get();
    return ad && ad->canShow();
}

void InterstitialAdScript::DestroyAd() {
    // Taking the ad empties the slot, so a second call finds nothing and writes no line.
    if (std::shared_ptr<ads::FullScreenAd> ad = interstitialAd.take()) {
        engine::log::info("Destroying interstitial ad.");
        ad->destroy();
    }
}

void InterstitialAdScript::LogResponseInfo() const {
    if (std::shared_ptr<ads::FullScreenAd> ad = interstitialAd.get())
        engine::log::info(ad_text::of(ad->responseInfo()));
}

void InterstitialAdScript::onDestroy() {
    // Comes first, so that destroying the ad cannot set off a handler that loads another one.
    gate.close();
    if (std::shared_ptr<ads::FullScreenAd> ad = interstitialAd.take())
        ad->destroy();
}

void InterstitialAdScript::describe(engine::TypeBuilder<InterstitialAdScript>& t) {
    t.field("adID", &InterstitialAdScript::adID);
    t.op<&InterstitialAdScript::LoadAd>("LoadAd");
    t.op<&InterstitialAdScript::ShowAd>("ShowAd");
    t.op<&InterstitialAdScript::DestroyAd>("DestroyAd");
    t.op<&InterstitialAdScript::LogResponseInfo>("LogResponseInfo");
}

static const engine::Registration<InterstitialAdScript> registration("InterstitialAdScript");
