/*
 * Looks after a single banner view from creation to destruction, with size and position supplied
 * by the derived class. LoadAd creates the view when there is none, and creation attaches the
 * event handlers before the first load. Showing and hiding act on the existing view only, and
 * destroying it makes the next load start afresh.
 */
#include "ads/BannerAdBase.hpp"

#include "ads/AdText.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace ads = engine::ads;

void BannerAdBase::CreateBannerView() {
    engine::log::info("Creating banner view.");
    // An existing view is destroyed first, so the component never holds on to two. LoadAd calls
    // this only without a view, so the case arises on direct calls.
    if (_bannerView)
        DestroyAd();
    _bannerView = world().ads().createBannerView(adID, bannerSize(), bannerPosition());
    ListenToAdEvents();
    engine::log::info("Banner view created.");
}

void BannerAdBase::LoadAd() {
    if (!_bannerView)
        CreateBannerView();
    engine::log::info("Loading banner ad.");
    // Later loads reuse the view along with its handlers, so a changed adID is picked up only by a
    // newly created view.
    _bannerView->load(ads::AdRequest{});
}

void BannerAdBase::ListenToAdEvents() {
    // The view's own handlers hold it weakly, or it would keep itself alive.
    std::weak_ptr<ads::BannerView> view = _bannerView;
    ads::BannerEvents events;
    events.loaded = gate.guard([view] {
        // If the view is gone when the event arrives, the line is still written, with nothing
        // after the colon.
        std::shared_ptr<ads::BannerView> v = view.lock();
        engine::log::info("Banner view loaded an ad with response : " +
                          (v ? ad_text::of(v->responseInfo()) : std::string()));
    });
    // Only logs: a failed load is not retried here.
    events.loadFailed = gate.guard([](const ads::AdError& error) {
        engine::log::error("Banner view failed to load an ad with error : " + error.message);
    });
    events.paid = gate.guard([](const ads::AdValue& value) {
        engine::log::info("Banner view paid " + ad_text::of(value) + ".");
    });
    events.impression =
        gate.guard([] { engine::log::info("Banner view recorded an impression."); });
    events.clicked = gate.guard([] { engine::log::info("Banner view was clicked."); });
    events.opened =
        gate.guard([] { engine::log::info("Banner view full screen content opened."); });
    events.closed =
        gate.guard([] { engine::log::info("Banner view full screen content closed."); });
    _bannerView->setEvents(std::move(events));
}

void BannerAdBase::ShowAd() {
    if (!_bannerView)
        return;
    engine::log::info("Showing banner view.");
    _bannerView->show();
}

void BannerAdBase::HideAd() {
    if (!_bannerView)
        return;
    engine::log::info("Hiding banner view.");
    _bannerView->hide();
}

void BannerAdBase::DestroyAd() {
    if (!_bannerView)
        return;
    engine::log::info("Destroying banner view.");
    _bannerView->destroy();
    // The empty pointer is what tells LoadAd to create a new view and turns the other calls into
    // no-ops.
    _bannerView.reset();
}

void BannerAdBase::LogResponseInfo() const {
    if (!_bannerView)
        return;
    if (std::optional<ads::ResponseInfo> info = _bannerView->responseInfo())
        engine::log::info(info->text);
}

void BannerAdBase::onDestroy() {
    // Closed before the view is destroyed, so events raised by the destruction no longer reach the
    // handlers.
    gate.close();
    if (_bannerView)
        _bannerView->destroy();
    _bannerView.reset();
}
