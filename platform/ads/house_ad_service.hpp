#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/ad_service.hpp"
#include "platform/ads/house_ad_settings.hpp"
#include "platform/ads/service_thread.hpp"

namespace engine {
class World;
}

namespace engine::ads {

class HouseAdScreen;
class HouseFullScreenAd;
class HouseBannerView;
class HouseConsentForm;

// The game's own ad network: it serves cross-promotions of the game (a tractor or a farmer in
// the shop, the next level) with the calls, answers and events of a mobile ad network, and
// behaves as its settings say (fill, no fill, failing loads or shows, slow loads). Answers come
// on the service's thread at their due time on the world's real-time clock, so a headless run
// on the virtual clock sees every event at the same frame as a run in a window. The full-screen
// card, the banners and the consent form are widgets on a canvas of the service's own above
// everything else; they are the same with every backend.
class HouseAdService final : public AdService {
public:
    // Saved consent: a ConsentStatus, and the player's answer (1 accepted, 2 declined).
    static constexpr const char* kConsentStatusKey = "HouseAds.ConsentStatus";
    static constexpr const char* kConsentChoiceKey = "HouseAds.ConsentChoice";

    HouseAdService(World& world, HouseAdSettings settings, Delivery delivery = defaultDelivery());
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void requestConsentInfoUpdate(
        const ConsentRequestParameters& parameters,
        std::function<void(const std::optional<FormError>&)> onUpdated) override;
    bool isConsentFormAvailable() const override;
    ConsentStatus consentStatus() const override;
    void loadConsentForm(FormAnswer onLoaded) override;
    AdSize landscapeAnchoredAdaptiveBannerSize(int width) const override;
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
              LoadAnswer onLoaded) override;
    void deliver(double now) override;
    void shutdown() override;

    const HouseAdSettings& settings() const { return settings_; }
    RequestConfiguration requestConfiguration() const;

    // The screen's side, main thread: what the player did.
    void closeFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad);
    void earnReward(const std::shared_ptr<HouseFullScreenAd>& ad);
    void clickFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad);
    void clickBanner(const std::shared_ptr<HouseBannerView>& view);
    void answerConsent(const std::shared_ptr<HouseConsentForm>& form, bool accepted);

private:
    friend class HouseFullScreenAd;
    friend class HouseBannerView;
    friend class HouseConsentForm;

    // Service thread, at `now` plus `delay` of real time.
    void later(double delay, std::function<void()> work);
    // Main thread, phase 1 of a coming frame.
    void onMainThread(std::function<void()> work);
    double now() const;
    // The answer a load gets under the settings: an error, or none for a fill.
    std::optional<AdError> loadOutcome(const std::string& adUnitId) const;
    double loadDelay() const;
    Promotion nextPromotion();

    void present(const std::shared_ptr<HouseFullScreenAd>& ad);
    void showFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad,
                        std::function<void(const Reward&)> onReward);
    void loadBanner(const std::shared_ptr<HouseBannerView>& view);
    void bannerChanged(const std::shared_ptr<HouseBannerView>& view);
    void showConsentForm(const std::shared_ptr<HouseConsentForm>& form,
                         std::function<void(const std::optional<FormError>&)> onDismissed);

    World& world_;
    const HouseAdSettings settings_;
    std::unique_ptr<ServiceThread> thread_;
    std::unique_ptr<HouseAdScreen> screen_;  // main thread only

    mutable std::mutex mutex_;  // what follows
    double now_ = 0;
    RequestConfiguration configuration_;
    ConsentStatus consentStatus_ = ConsentStatus::Unknown;
    bool consentUpdated_ = false;
    std::shared_ptr<HouseConsentForm> formShowing_;
    std::shared_ptr<HouseFullScreenAd> showing_;
    std::uint32_t served_ = 0;  // ads answered so far, for the next promotion and the response
    std::atomic<bool> stopped_{false};
};

// A loaded house ad. Its state and handlers are behind the service's lock.
class HouseFullScreenAd final : public FullScreenAd,
                                public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(HouseAdService& service, AdFormat format, Promotion promotion,
                      std::string response);

    AdFormat format() const override { return format_; }
    bool canShow() const override;
    std::optional<ResponseInfo> responseInfo() const override;
    void setEvents(FullScreenEvents events) override;
    void show(std::function<void(const Reward&)> onReward) override;
    void destroy() override;

    const Promotion& promotion() const { return promotion_; }

private:
    friend class HouseAdService;
    enum class State { Ready, Showing, Done, Destroyed };

    // Service thread: runs one handler, unless the ad has been destroyed.
    template <class Member, class... Args>
    void emit(Member member, Args&&... args);

    HouseAdService& service_;
    const AdFormat format_;
    const Promotion promotion_;
    const std::string response_;
    State state_ = State::Ready;
    FullScreenEvents events_;
    std::function<void(const Reward&)> onReward_;
    bool rewarded_ = false;
};

class HouseBannerView final : public BannerView,
                              public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(HouseAdService& service, std::string adUnitId, AdSize size,
                    AdPosition position);

    void setEvents(BannerEvents events) override;
    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;
    std::optional<ResponseInfo> responseInfo() const override;

    // What the screen draws, read on the main thread.
    struct Look {
        bool destroyed = false;
        bool visible = false;
        AdSize size;
        AdPosition position = AdPosition::Top;
        Promotion promotion;
    };
    Look look() const;

private:
    friend class HouseAdService;

    template <class Member, class... Args>
    void emit(Member member, Args&&... args);

    HouseAdService& service_;
    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    BannerEvents events_;
    bool destroyed_ = false;
    bool hidden_ = false;
    bool loaded_ = false;
    Promotion promotion_;
    std::string response_;
};

class HouseConsentForm final : public ConsentForm,
                               public std::enable_shared_from_this<HouseConsentForm> {
public:
    explicit HouseConsentForm(HouseAdService& service) : service_(service) {}
    void show(std::function<void(const std::optional<FormError>&)> onDismissed) override;

private:
    friend class HouseAdService;
    HouseAdService& service_;
    bool shown_ = false;
    std::function<void(const std::optional<FormError>&)> onDismissed_;
};

}  // namespace engine::ads
