#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/BannerAdScript.hpp"
#include "ads/InterstitialAdScript.hpp"
#include "ads/OpenAdScript.hpp"
#include "ads/RectBannerScript.hpp"
#include "ads/RewardedAdScript.hpp"
#include "ads/ThreadShared.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/image.hpp"

// The game's one way into the ad network. It lives for the whole run: it asks for the player's
// consent information at start-up (and shows the network's consent form while consent is
// required), initialises ads when the consent screen says so, preloads the full-screen formats
// once they are initialised, and offers one operation per ad action. Every operation first
// checks that ads are initialised and otherwise only writes "Admob is not initialized".
class AdmobManager : public engine::ComponentOf<AdmobManager>,
                     public engine::Singleton<AdmobManager> {
public:
    const char* typeName() const override { return "AdmobManager"; }
    // The first manager to wake registers; a later one removes its own object.
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Asks the network to initialise; its answer marks ads as initialised and starts the
    // preloads. No guard: each call asks again.
    void InitializeAdmob();

    void LoadAppOpen();
    void ShowAppOpen();
    void ShowBannerAd();
    void UnHideBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadRectBannerAd();
    void ShowRectBannerAd();
    void DestroyRectBanner();
    void LoadInterstitialAd();
    bool IsInterstitialAvailable() const;
    // Behind the loading panel, when an interstitial is ready; otherwise a new one is loaded.
    void ShowInterstitial();
    void LoadRewadedAd();
    bool IsRewardedAdAvailable() const;
    // Either action may be empty. They run on the main thread in a later frame: onSuccess once
    // the reward is earned, onFailed when no rewarded ad was ready. Until ads are initialised
    // neither runs.
    void ShowRewadedAd(std::function<void()> onSuccess, std::function<void()> onFailed);

    bool useTestDevice = false;
    std::vector<std::string> testDeviceIdsList;
    engine::Ref<OpenAdScript> openAdScript;
    engine::Ref<BannerAdScript> bannerScript;
    engine::Ref<RectBannerScript> rectBannerScript;
    engine::Ref<InterstitialAdScript> interstitialScript;
    engine::Ref<RewardedAdScript> rewardedScript;
    engine::Ref<engine::Object> bannerBar;
    engine::Ref<engine::Object> rectBg;
    engine::Ref<engine::Object> interPanel;
    engine::Ref<engine::Image> interLoadingBar;
    float interLoadingTime = 1.0f;

    static void describe(engine::TypeBuilder<AdmobManager>& t);

private:
    // False: writes "Admob is not initialized".
    bool guardInitialized() const;

    void InitUserConsent();
    void OnConsentInfoUpdated(const std::optional<engine::ads::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ads::ConsentForm> consentForm,
                           const std::optional<engine::ads::FormError>& error);
    void OnShowForm(const std::optional<engine::ads::FormError>& error);
    void AddTestDevice();
    engine::Routine InitializeRoutine();
    engine::Routine InterstitialRoutine();

    AdSlot<engine::ads::ConsentForm> _consentForm;
    // Set once, on the network's thread, and read by every operation.
    SharedFlag adInitialized;
    CallbackGate gate;
};
