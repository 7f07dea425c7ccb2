/*
 * Starts the consent flow on its own, then passes the game's ad calls on to one component per ad
 * format. Consent and initialisation are separate paths: start() sends the consent request, while
 * ads are initialised only through InitializeAdmob. The network's answer to that call sets
 * adInitialized, which lets the load, show and hide operations through, and then queues the
 * preloads on the main thread. Callbacks into this object are wrapped by gate, which onDestroy
 * closes.
 */
#include "ads/AdmobManager.hpp"

#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/main_thread_queue.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "platform/world.hpp"

namespace ads = engine::ads;

namespace {

// Between the preloads, in scaled seconds.
constexpr double kWarmUpGap = 0.25;

}  // namespace

void AdmobManager::awake() {
    if (!registerInstance(*this))
        world().destroy(object());
}

void AdmobManager::start() {
    // A second manager is on its way out: the registered one does the asking.
    if (Instance() != this)
        return;
    // Keeps the manager across scene loads, and with it the initialised flag and the open gate
    // that pending callbacks depend on.
    world().dontDestroyOnLoad(object());
    InitUserConsent();
}

void AdmobManager::onDestroy() {
    // Keeps late answers from the network and work still queued for the main thread from reaching
    // a manager that is gone.
    gate.close();
}

// Consent.

void AdmobManager::InitUserConsent() {
    // Takes effect only with useTestDevice on. Otherwise the request goes out without debug
    // settings, and neither the EEA geography nor the device list applies.
    const ads::ConsentDebugSettings debugSettings{ads::DebugGeography::EEA, testDeviceIdsList};
    ads::ConsentRequestParameters request{false, std::nullopt};
    if (useTestDevice) {
        request = ads::ConsentRequestParameters{false, debugSettings};
        engine::log::info("Kalvex Debugging Consent");
    }
    world().ads().requestConsentInfoUpdate(
        request, gate.guard([this](const std::optional<ads::FormError>& error) {
            OnConsentInfoUpdated(error);
        }));
}

void AdmobManager::OnConsentInfoUpdated(const std::optional<ads::FormError>& error) {
    // An error ends the flow here, as does an update that offers no form; neither case asks again.
    if (error) {
        engine::log::error(error->message);
        return;
    }
    if (world().ads().isConsentFormAvailable())
        LoadConsentForm();
}

void AdmobManager::LoadConsentForm() {
    world().ads().loadConsentForm(gate.guard(
        [this](std::shared_ptr<ads::ConsentForm> form, const std::optional<ads::FormError>& error) {
            OnLoadConsentForm(std::move(form), error);
        }));
}

void AdmobManager::OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> consentForm,
                                     const std::optional<ads::FormError>& error) {
    // A missing form counts as a failure even without an error, and then needs a message of its
    // own because there is no error text to write.
    if (error || !consentForm) {
        engine::log::error(error ? error->message : "The consent form did not load.");
        return;
    }
    // The form is stored whatever the status is, but shown only while consent is required.
    _consentForm.set(consentForm);
    if (world().ads().consentStatus() == ads::ConsentStatus::Required)
        consentForm->show(gate.guard(
            [this](const std::optional<ads::FormError>& showError) { OnShowForm(showError); }));
}

// Closes a loop of load, show and load again that ends on an error or once consent is no longer
// required. For example, the player answers the first form, a second one loads, OnLoadConsentForm
// finds the status changed, and that form is stored but not shown.
void AdmobManager::OnShowForm(const std::optional<ads::FormError>& error) {
    if (error) {
        engine::log::error(error->message);
        return;
    }
    // A fresh form, shown again only while consent is still required.
    LoadConsentForm();
}

// Initialisation.

void AdmobManager::InitializeAdmob() {
    world().ads().initialize(gate.guard([this](const ads::InitializationStatus&) {
        // Must come before the routine starts, since its load calls go through guardInitialized
        // and would only write a log line while the flag is unset. The inner guard matters as
        // well: the manager may be destroyed after the post but before the queue runs it.
        adInitialized.set();
        // Routines belong to the main thread.
        world().mainThread().post(gate.guard([this] { startRoutine(InitializeRoutine()); }));
    }));
    // Runs as soon as the request is made, without waiting for the network's answer.
    AddTestDevice();
}

void AdmobManager::AddTestDevice() {
    if (!useTestDevice)
        return;
    world().ads().setRequestConfiguration(ads::RequestConfiguration{testDeviceIdsList});
}

// Spreads the preloads out instead of starting them together: with a gap of 0.25 the app-open ad
// loads after about 0.25 seconds, the rewarded ad after 0.5 and the interstitial after 0.75. The
// waits follow scaled time, so a time scale of zero holds them up. Banners are not preloaded.
engine::Routine AdmobManager::InitializeRoutine() {
    co_await engine::WaitForSeconds{kWarmUpGap};
    LoadAppOpen();
    co_await engine::WaitForSeconds{kWarmUpGap};
    LoadRewadedAd();
    co_await engine::WaitForSeconds{kWarmUpGap};
    LoadInterstitialAd();
}

bool AdmobManager::guardInitialized() const {
    // Read once, so that the log line and the result agree even if the network's thread sets the
    // flag in between.
    const bool initialized = adInitialized.isSet();
    if (!initialized)
        engine::log::info("Admob is not initialized");
    return initialized;
}

// The facade.

void AdmobManager::LoadAppOpen() {
    if (guardInitialized())
        openAdScript->LoadAd();
}

void AdmobManager::ShowAppOpen() {
    if (guardInitialized())
        openAdScript->ShowAd();
}

void AdmobManager::ShowBannerAd() {
    if (!guardInitialized())
        return;
    bannerBar->setActive(true);
    // Creates the view on first use; a later call loads another ad into the view that is already
    // there.
    bannerScript->LoadAd();
}

void AdmobManager::UnHideBanner() {
    if (!guardInitialized())
        return;
    bannerBar->setActive(true);
    // Brings back the existing view without loading. It does nothing to the banner if no view has
    // been created or the last one was destroyed.
    bannerScript->ShowAd();
}

void AdmobManager::HideBanner() {
    if (!guardInitialized())
        return;
    bannerBar->setActive(false);
    // The view survives, so UnHideBanner can show it again without a new load.
    bannerScript->HideAd();
}

void AdmobManager::DestroyBanner() {
    if (!guardInitialized())
        return;
    bannerBar->setActive(false);
    // Drops the view itself, so the banner returns only through ShowBannerAd, which creates a new
    // one.
    bannerScript->DestroyAd();
}

// Leaves rectBg alone: the rectangle is loaded ahead of time, and its background appears with
// ShowRectBannerAd.
void AdmobManager::LoadRectBannerAd() {
    if (guardInitialized())
        rectBannerScript->LoadAd();
}

void AdmobManager::ShowRectBannerAd() {
    if (!guardInitialized())
        return;
    rectBg->setActive(true);
    rectBannerScript->ShowAd();
}

void AdmobManager::DestroyRectBanner() {
    if (!guardInitialized())
        return;
    rectBg->setActive(false);
    rectBannerScript->DestroyAd();
}

void AdmobManager::LoadInterstitialAd() {
    if (guardInitialized())
        interstitialScript->LoadAd();
}

// Before initialisation this returns false without asking the interstitial component, and each
// such query writes the guard's log line.
bool AdmobManager::IsInterstitialAvailable() const {
    return guardInitialized() && interstitialScript->IsInterstitialAvaiable();
}

void AdmobManager::ShowInterstitial() {
    if (!guardInitialized())
        return;
    // With no ad ready, nothing is shown by this call; it only starts a load that a later call can
    // use.
    if (interstitialScript->IsInterstitialAvaiable())
        startRoutine(InterstitialRoutine());
    else
        LoadInterstitialAd();
}

engine::Routine AdmobManager::InterstitialRoutine() {
    // Real time throughout, so the panel fills and the ad shows while the game is paused.
    interLoadingBar->setFillAmount(0);
    // The bar is emptied before the panel appears, so the full bar of an earlier run is not seen.
    interPanel->setActive(true);
    // The tween and the wait share one length and one clock, so the bar is full when the panel
    // closes. With interLoadingTime at 1, both take one real second.
    engine::tweenFillAmount(*interLoadingBar, 1, interLoadingTime, engine::TweenClock::Real);
    co_await engine::WaitForSecondsRealtime{interLoadingTime};
    interPanel->setActive(false);
    // Availability was checked before the wait; ShowAd checks again and only logs an error if the
    // ad can no longer be shown.
    interstitialScript->ShowAd();
}

void AdmobManager::LoadRewadedAd() {
    if (guardInitialized())
        rewardedScript->LoadAd();
}

bool AdmobManager::IsRewardedAdAvailable() const {
    return guardInitialized() && rewardedScript->IsRewardedAdAvaiable();
}

void AdmobManager::ShowRewadedAd(std::function<void()> onSuccess, std::function<void()> onFailed) {
    if (guardInitialized())
        rewardedScript->ShowAd(std::move(onSuccess), std::move(onFailed));
}

void AdmobManager::describe(engine::TypeBuilder<AdmobManager>& t) {
    t.field("useTestDevice", &AdmobManager::useTestDevice)
        .field("testDeviceIdsList", &AdmobManager::testDeviceIdsList)
        .field("openAdScript", &AdmobManager::openAdScript)
        .field("bannerScript", &AdmobManager::bannerScript)
        .field("rectBannerScript", &AdmobManager::rectBannerScript)
        .field("interstitialScript", &AdmobManager::interstitialScript)
        .field("rewardedScript", &AdmobManager::rewardedScript)
        .field("bannerBar", &AdmobManager::bannerBar)
        .field("rectBg", &AdmobManager::rectBg)
        .field("interPanel", &AdmobManager::interPanel)
        .field("interLoadingBar", &AdmobManager::interLoadingBar)
        .field("interLoadingTime", &AdmobManager::interLoadingTime);
    // Each entry's name is a separate string, so renaming a method does not rename its entry.
    // ShowRewadedAd, which takes callbacks, and the two availability queries are not registered as
    // operations.
    t.op<&AdmobManager::InitializeAdmob>("InitializeAdmob");
    t.op<&AdmobManager::LoadAppOpen>("LoadAppOpen");
    t.op<&AdmobManager::ShowAppOpen>("ShowAppOpen");
    t.op<&AdmobManager::ShowBannerAd>("ShowBannerAd");
    t.op<&AdmobManager::UnHideBanner>("UnHideBanner");
    t.op<&AdmobManager::HideBanner>("HideBanner");
    t.op<&AdmobManager::DestroyBanner>("DestroyBanner");
    t.op<&AdmobManager::LoadRectBannerAd>("LoadRectBannerAd");
    t.op<&AdmobManager::ShowRectBannerAd>("ShowRectBannerAd");
    t.op<&AdmobManager::DestroyRectBanner>("DestroyRectBanner");
    t.op<&AdmobManager::LoadInterstitialAd>("LoadInterstitialAd");
    t.op<&AdmobManager::ShowInterstitial>("ShowInterstitial");
    t.op<&AdmobManager::LoadRewadedAd>("LoadRewadedAd");
}

// Constructed during static initialisation, which registers the type without an explicit call. The
// name is the same as the one typeName returns.
static const engine::Registration<AdmobManager> registration("AdmobManager");
