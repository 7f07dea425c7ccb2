/*
 * Loads, shows and replaces the app-open ad, holding it in appOpenAd between the steps. LoadAd
 * clears the slot and sends the request, and onLoaded stores the result and attaches the handlers.
 * Closing a shown ad starts the next load, while a failed load or a failed opening does not.
 * ShowAd only uses what the slot holds and never loads.
 */
#include "ads/OpenAdScript.hpp"

#include "ads/AdText.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace ads = engine::ads;

void OpenAdScript::LoadAd() {
    // Removes the old ad without the log line that DestroyAd writes. Until the new one arrives,
    // ShowAd reports that no ad is ready.
    if (std::shared_ptr<ads::FullScreenAd> old = appOpenAd.take())
        old->destroy();
    engine::log::info("Loading the app open ad.");
    world().ads().load(ads::AdFormat::AppOpen, adID, ads::AdRequest{},
                       gate.guard([this](std::shared_ptr<ads::FullScreenAd> ad,
                                         const std::optional<ads::AdError>& error) {
                           onLoaded(std::move(ad), error);
                       }));
}

void OpenAdScript::onLoaded(std::shared_ptr<ads::FullScreenAd> ad,
                            const std::optional<ads::AdError>& error) {
    // One branch covers an error and a null ad without an error, which is why the optional itself
    // goes to ad_text::of rather than its message. An ad that comes with an error is not stored.
    if (!ad || error) {
        // Lower-case, unlike the other lines of this ad.
        engine::log::error("app open ad failed to load an ad with error : " + ad_text::of(error));
        return;
    }
    engine::log::info("App open ad loaded with response : " + ad_text::of(ad->responseInfo()));
    appOpenAd.set(ad);
    RegisterEventHandlers(ad);
}

void OpenAdScript::RegisterEventHandlers(const std::shared_ptr<ads::FullScreenAd>& ad) {
    ads::FullScreenEvents events;
    events.paid = gate.guard([](const ads::AdValue& value) {
        engine::log::info("App open ad paid " + ad_text::of(value) + ".");
    });
    events.impression =
        gate.guard([] { engine::log::info("App open ad recorded an impression."); });
    events.clicked = gate.guard([] { engine::log::info("App open ad was clicked."); });
    events.opened =
        gate.guard([] { engine::log::info("App open ad full screen content opened."); });
    events.closed = gate.guard([this] {
        engine::log::info("App open ad full screen content closed.");
        // Also disposes of the ad just closed, which stayed in the slot while it was on screen.
        LoadAd();
    });
    // No new load: the next app-open ad comes with the next start of the game.
    events.failedToOpen = gate.guard([](const ads::AdError& error) {
        engine::log::error("App open ad failed to open full screen content with error : " +
                           error.message);
    });
    ad->setEvents(std::move(events));
}

void OpenAdScript::ShowAd() {
    std::shared_ptr<ads::FullScreenAd> ad = appOpenAd.get();
    // A loaded ad may still be refused by canShow; that case ends in the same log line as an empty
    // slot, and the ad stays where it is.
    if (ad && ad->canShow()) {
        engine::log::info("Showing app open ad.");
        ad->show();
        return;
    }
    engine::log::error("App open ad is not ready yet.");
}

void OpenAdScript::DestroyAd() {
    // take() hands over the ad and empties the slot in one step, so the same ad is not destroyed
    // again by a later LoadAd or onDestroy.
    if (std::shared_ptr<ads::FullScreenAd> ad = appOpenAd.take()) {
        engine::log::info("Destroying app open ad.");
        ad->destroy();
    }
}

void OpenAdScript::LogResponseInfo() const {
    if (std::shared_ptr<ads::FullScreenAd> ad = appOpenAd.get())
        engine::log::info(ad_text::of(ad->responseInfo()));
}

void OpenAdScript::onDestroy() {
    // With the gate closed first, a close event during destruction cannot start another load.
    gate.close();
    if (std::shared_ptr<ads::FullScreenAd> ad = appOpenAd.take())
        ad->destroy();
}

void OpenAdScript::describe(engine::TypeBuilder<OpenAdScript>& t) {
    t.field("adID", &OpenAdScript::adID);
    t.op<&OpenAdScript::LoadAd>("LoadAd");
    t.op<&OpenAdScript::ShowAd>("ShowAd");
    t.op<&OpenAdScript::DestroyAd>("DestroyAd");
    t.op<&OpenAdScript::LogResponseInfo>("LogResponseInfo");
}

static const engine::Registration<OpenAdScript> registration("OpenAdScript");
