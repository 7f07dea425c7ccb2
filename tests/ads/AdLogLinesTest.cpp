// Every log line of the five ad wrappers, word for word at its level: each run plays the
// wrappers through every event a behaviour of the house-ad service gives, and the table says
// which line each event writes.
#include <gtest/gtest.h>

#include <map>

#include "AdsFixture.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace ads = engine::ads;
namespace w = ads::house_widgets;

// Loads answer with neither an ad nor an error, which a network should never do.
class EmptyAnswers final : public ads::AdService {
public:
    // The inner service does the real work and everything but the answer to load() is forwarded to
    // it, so this run differs from an ordinary one only in what a full-screen load brings back.
    explicit EmptyAnswers(engine::World& world) : inner_(world, ads_test::quickSettings()) {}
    void initialize(std::function<void(const ads::InitializationStatus&)> f) override {
        inner_.initialize(std::move(f));
    }
    void setRequestConfiguration(const ads::RequestConfiguration& c) override {
        inner_.setRequestConfiguration(c);
    }
    void requestConsentInfoUpdate(
        const ads::ConsentRequestParameters& p,
        std::function<void(const std::optional<ads::FormError>&)> f) override {
        inner_.requestConsentInfoUpdate(p, std::move(f));
    }
    bool isConsentFormAvailable() const override { return inner_.isConsentFormAvailable(); }
    ads::ConsentStatus consentStatus() const override { return inner_.consentStatus(); }
    void loadConsentForm(FormAnswer f) override { inner_.loadConsentForm(std::move(f)); }
    ads::AdSize landscapeAnchoredAdaptiveBannerSize(int width) const override {
        return inner_.landscapeAnchoredAdaptiveBannerSize(width);
    }
    // Banner views come straight from the inner service, so their loads do not pass through load()
    // below. That is why the table has no banner row for the empty answer.
    std::shared_ptr<ads::BannerView> createBannerView(const std::string& id, ads::AdSize size,
                                                      ads::AdPosition position) override {
        return inner_.createBannerView(id, size, position);
    }
    // Lets the inner service answer in its own time, then discards both the ad and the error it
    // gave. The wrapper's callback is copied into the lambda because the answer may come after
    // this call has returned.
    void load(ads::AdFormat format, const std::string& id, const ads::AdRequest& request,
              LoadAnswer onLoaded) override {
        inner_.load(
            format, id, request,
            [onLoaded](std::shared_ptr<ads::FullScreenAd>, const std::optional<ads::AdError>&) {
                onLoaded(nullptr, std::nullopt);
            });
    }
    // The forwarded requests are held by the inner service, so the time has to be passed on to it
    // for their answers to come.
    void deliver(double now) override { inner_.deliver(now); }
    void shutdown() override { inner_.shutdown(); }

private:
    ads::HouseAdService inner_;
};

// The first three stand for a mode of the house-ad service; the last replaces the service with
// EmptyAnswers. Each value is also the key under which the test keeps that run's log.
enum class Behaviour { Fill, NoFill, FailToOpen, EmptyAnswer };

// Plays every wrapper through the events of one behaviour of the service.
std::vector<ads_test::OrderedLog::Line> play(Behaviour run) {
    // EmptyAnswer has no mode of its own and falls through to Fill, which does not matter to the
    // loads because the service is replaced below.
    const ads::HouseAdMode mode = run == Behaviour::NoFill       ? ads::HouseAdMode::NoFill
                                  : run == Behaviour::FailToOpen ? ads::HouseAdMode::Fail
                                                                 : ads::HouseAdMode::Fill;
    // A new rig for each run keeps the logs apart, so a line can be put down to one behaviour.
    AdsRig rig(ads_test::quickSettings(mode));
    // Swapped in before build(), so the wrappers meet the replacement from their first call.
    if (run == Behaviour::EmptyAnswer)
        rig.world.setAdService(std::make_unique<EmptyAnswers>(rig.world));
    AdmobManager& m = rig.build();
    rig.frames(1);

    // Both banners: a view, two loads into it, hide, show, a press on it, destroy.
    for (BannerAdBase* banner : {static_cast<BannerAdBase*>(&*m.bannerScript),
                                 static_cast<BannerAdBase*>(&*m.rectBannerScript)}) {
        banner->LoadAd();
        rig.seconds(1);
        banner->LoadAd();
        rig.seconds(1);
        // Hiding comes before showing so that the banner is on screen for the press. The other
        // order would log the same two lines but leave nothing to press.
        banner->HideAd();
        banner->ShowAd();
        rig.frames(2);
        // A run without fill has no banner on screen, so the press and the close are skipped
        // there.
        if (rig.shown(w::kBanner)) {
            rig.press(w::kBanner);
            rig.frames(2);
            // Closes what the press opened; without it the line for closed full-screen content
            // would not be written.
            rig.closeWhenAllowed();
        }
        // Called in every run, whether or not a banner was ever filled, and followed by two frames
        // so that anything logged late is still collected.
        banner->DestroyAd();
        rig.frames(2);
    }

    // The full-screen formats: a show with nothing loaded, two loads, a show, a press on the
    // card, the close (or the failure to open), then a destroy.
    auto fullScreen = [&](auto& wrapper, auto show) {
        // Must come before the first load, since the line for an ad that is not ready is written
        // only while none is held.
        show();
        rig.frames(2);
        wrapper.LoadAd();
        rig.seconds(1);
        wrapper.LoadAd();
        rig.seconds(1);
        show();
        rig.seconds(0.5);
        // True only when an ad really opened. With no fill or an empty answer there is nothing to
        // show, and in the failing run the opening itself fails, so the card is neither pressed
        // nor closed.
        if (rig.fullScreenShown()) {
            rig.press(w::kCard);
            rig.seconds(3);  // a rewarded ad pays once watched to the end
            rig.closeWhenAllowed();
            rig.seconds(1);
        }
        wrapper.DestroyAd();
        rig.frames(2);
    };
    // The show calls take different arguments, so each is handed over as a lambda, while loading
    // and destroying have the same form in all three wrappers.
    fullScreen(*m.interstitialScript, [&] { m.interstitialScript->ShowAd(); });
    // Both actions are left empty, as only the log lines count here.
    fullScreen(*m.rewardedScript, [&] { m.rewardedScript->ShowAd({}, {}); });
    fullScreen(*m.openAdScript, [&] { m.openAdScript->ShowAd(); });
    // Returned by value, so the lines outlive the rig, which is destroyed on return.
    return rig.log.lines();
}

// The run, level and text are what the test compares. The format and event only name the row in a
// failure message.
struct Row {
    Behaviour run;
    const char* format;
    const char* event;
    LogLevel level;
    std::string text;
};

// These strings must stay above the table: it joins them into its rows while it is being
// initialised, and within one file such objects are initialised in order of definition.
const std::string kNoFill = "No fill.";
const std::string kOpenError = "The house ad could not open its full-screen content.";
const std::string kPromotes = ", promoting THE RED TRACTOR";

// The order of the rows carries no meaning. A line that several runs write needs only one row,
// under a run that is sure to write it. With an empty answer the rewarded and app-open lines end
// right after the colon, since there is no error text to add, while the interstitial has a line of
// its own for that case. A new log line in a wrapper needs a row here, or the second half of the
// test fails.
const Row kRows[] = {
    // The top and the rectangle banner write the same lines.
    {Behaviour::Fill, "banner", "create view, start", LogLevel::Info, "Creating banner view."},
    {Behaviour::Fill, "banner", "create view, end", LogLevel::Info, "Banner view created."},
    {Behaviour::Fill, "banner", "load requested", LogLevel::Info, "Loading banner ad."},
    {Behaviour::Fill, "banner", "ad loaded", LogLevel::Info,
     "Banner view loaded an ad with response : house banner ad for test/banner" + kPromotes},
    {Behaviour::Fill, "rectangle", "ad loaded", LogLevel::Info,
     "Banner view loaded an ad with response : house banner ad for test/rectangle" + kPromotes},
    {Behaviour::NoFill, "banner", "load failed", LogLevel::Error,
     "Banner view failed to load an ad with error : " + kNoFill},
    {Behaviour::Fill, "banner", "paid", LogLevel::Info, "Banner view paid 0 USD."},
    {Behaviour::Fill, "banner", "impression", LogLevel::Info,
     "Banner view recorded an impression."},
    {Behaviour::Fill, "banner", "clicked", LogLevel::Info, "Banner view was clicked."},
    {Behaviour::Fill, "banner", "full screen opened", LogLevel::Info,
     "Banner view full screen content opened."},
    {Behaviour::Fill, "banner", "full screen closed", LogLevel::Info,
     "Banner view full screen content closed."},
    {Behaviour::Fill, "banner", "show", LogLevel::Info, "Showing banner view."},
    {Behaviour::Fill, "banner", "hide", LogLevel::Info, "Hiding banner view."},
    {Behaviour::Fill, "banner", "destroy", LogLevel::Info, "Destroying banner view."},

    {Behaviour::Fill, "interstitial", "load requested", LogLevel::Info, "Loading interstitial ad."},
    {Behaviour::Fill, "interstitial", "ad loaded", LogLevel::Info,
     "Interstitial ad loaded with response : house interstitial ad for test/interstitial" +
         kPromotes},
    {Behaviour::NoFill, "interstitial", "load failed", LogLevel::Error,
     "Interstitial ad failed to load an ad with error : " + kNoFill},
    {Behaviour::EmptyAnswer, "interstitial", "neither ad nor error", LogLevel::Error,
     "Unexpected error: Interstitial load event fired with null ad and null error."},
    {Behaviour::Fill, "interstitial", "show", LogLevel::Info, "Showing interstitial ad."},
    {Behaviour::NoFill, "interstitial", "show, not ready", LogLevel::Error,
     "Interstitial ad is not ready yet."},
    {Behaviour::Fill, "interstitial", "paid", LogLevel::Info, "Interstitial ad paid 0 USD."},
    {Behaviour::Fill, "interstitial", "impression", LogLevel::Info,
     "Interstitial ad recorded an impression."},
    {Behaviour::Fill, "interstitial", "clicked", LogLevel::Info, "Interstitial ad was clicked."},
    {Behaviour::Fill, "interstitial", "full screen opened", LogLevel::Info,
     "Interstitial ad full screen content opened."},
    {Behaviour::Fill, "interstitial", "full screen closed", LogLevel::Info,
     "Interstitial ad full screen content closed."},
    {Behaviour::FailToOpen, "interstitial", "failed to open", LogLevel::Error,
     "Interstitial ad failed to open full screen content with error : " + kOpenError},
    {Behaviour::Fill, "interstitial", "destroy", LogLevel::Info, "Destroying interstitial ad."},

    {Behaviour::Fill, "rewarded", "load requested", LogLevel::Info, "Loading the rewarded ad."},
    {Behaviour::Fill, "rewarded", "ad loaded", LogLevel::Info,
     "Rewarded ad loaded with response : house rewarded ad for test/rewarded" + kPromotes},
    {Behaviour::NoFill, "rewarded", "load failed or no ad", LogLevel::Error,
     "Rewarded ad failed to load an ad with error : " + kNoFill},
    {Behaviour::EmptyAnswer, "rewarded", "load failed or no ad", LogLevel::Error,
     "Rewarded ad failed to load an ad with error : "},
    {Behaviour::Fill, "rewarded", "show, not ready", LogLevel::Error,
     "Rewarded ad is not ready yet."},
    {Behaviour::Fill, "rewarded", "reward earned", LogLevel::Info,
     "Rewarded ad rewarded the user. Type: coins, amount: 1."},
    {Behaviour::Fill, "rewarded", "paid", LogLevel::Info, "Rewarded ad paid 0 USD."},
    {Behaviour::Fill, "rewarded", "impression", LogLevel::Info,
     "Rewarded ad recorded an impression."},
    {Behaviour::Fill, "rewarded", "clicked", LogLevel::Info, "Rewarded ad was clicked."},
    {Behaviour::Fill, "rewarded", "full screen opened", LogLevel::Info,
     "Rewarded ad full screen content opened."},
    {Behaviour::Fill, "rewarded", "full screen closed", LogLevel::Info,
     "Rewarded ad full screen content closed."},
    {Behaviour::FailToOpen, "rewarded", "failed to open", LogLevel::Error,
     "Rewarded ad failed to open full screen content with error : " + kOpenError},
    {Behaviour::Fill, "rewarded", "destroy", LogLevel::Info, "Destroying rewarded ad."},

    {Behaviour::Fill, "app-open", "load requested", LogLevel::Info, "Loading the app open ad."},
    {Behaviour::Fill, "app-open", "ad loaded", LogLevel::Info,
     "App open ad loaded with response : house app open ad for test/app-open" + kPromotes},
    // Lower-case, unlike the other app-open lines.
    {Behaviour::NoFill, "app-open", "load failed or no ad", LogLevel::Error,
     "app open ad failed to load an ad with error : " + kNoFill},
    {Behaviour::EmptyAnswer, "app-open", "load failed or no ad", LogLevel::Error,
     "app open ad failed to load an ad with error : "},
    {Behaviour::Fill, "app-open", "show", LogLevel::Info, "Showing app open ad."},
    {Behaviour::NoFill, "app-open", "show, not ready", LogLevel::Error,
     "App open ad is not ready yet."},
    {Behaviour::Fill, "app-open", "paid", LogLevel::Info, "App open ad paid 0 USD."},
    {Behaviour::Fill, "app-open", "impression", LogLevel::Info,
     "App open ad recorded an impression."},
    {Behaviour::Fill, "app-open", "clicked", LogLevel::Info, "App open ad was clicked."},
    {Behaviour::Fill, "app-open", "full screen opened", LogLevel::Info,
     "App open ad full screen content opened."},
    {Behaviour::Fill, "app-open", "full screen closed", LogLevel::Info,
     "App open ad full screen content closed."},
    {Behaviour::FailToOpen, "app-open", "failed to open", LogLevel::Error,
     "App open ad failed to open full screen content with error : " + kOpenError},
    {Behaviour::Fill, "app-open", "destroy", LogLevel::Info, "Destroying app open ad."},
};

// Checks both ways: first that each row was written in its own run, then that each written line
// has a row.
TEST(AdLogLines, EveryEventOfEveryFormatWritesItsLineAtItsLevel) {
    std::map<Behaviour, std::vector<ads_test::OrderedLog::Line>> logs;
    for (Behaviour run :
         {Behaviour::Fill, Behaviour::NoFill, Behaviour::FailToOpen, Behaviour::EmptyAnswer})
        logs[run] = play(run);
    for (const Row& row : kRows) {
        const auto& lines = logs[row.run];
        // One exact match of level and text is enough. How often a line came, and in what order,
        // is not checked.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.level == row.level && l.text == row.text;
        });
        EXPECT_TRUE(found) << row.format << ", " << row.event << ": no "
                           << (row.level == LogLevel::Error ? "error" : "info") << " line \""
                           << row.text << "\"";
    }
    // Nothing outside the table: every line the runs wrote is one of its rows (or the
    // response a banner or an ad logs on request, which nothing in the game asks for).
    for (const auto& [run, lines] : logs)
        for (const auto& l : lines) {
            // The run is left out of this comparison on purpose of the table's short form:
            // "Loading interstitial ad." is listed under Fill alone, yet the run without fill
            // writes it too and must still be recognised.
            const bool known = std::any_of(std::begin(kRows), std::end(kRows), [&](const Row& r) {
                return r.level == l.level && r.text == l.text;
            });
            EXPECT_TRUE(known) << "a line the table does not have: \"" << l.text << "\"";
        }
}

}  // namespace
