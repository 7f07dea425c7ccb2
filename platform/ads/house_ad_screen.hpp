#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/house_ad_settings.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace engine::ads {

class HouseAdService;
class HouseBannerView;
class HouseConsentForm;
class HouseFullScreenAd;

// The names of the service's widgets, for whoever looks at the screen (the autopilot, tests).
namespace house_widgets {
inline constexpr const char* kCanvas = "HouseAds";
inline constexpr const char* kFullScreen = "AdFullScreen";
inline constexpr const char* kCard = "AdCard";
inline constexpr const char* kCountdown = "AdCountdown";
inline constexpr const char* kClose = "AdClose";
inline constexpr const char* kConsent = "AdConsentForm";
inline constexpr const char* kAccept = "ConsentAccept";
inline constexpr const char* kDecline = "ConsentDecline";
inline constexpr const char* kBanner = "AdBanner";
// What the countdown reads once a rewarded ad has paid.
inline constexpr const char* kRewardEarned = "REWARD EARNED";
}  // namespace house_widgets

// A widget's press, wired to code: the service's buttons run their Button click list, which
// calls this.
class HouseAdControl final : public ComponentOf<HouseAdControl> {
public:
    const char* typeName() const override { return "HouseAdControl"; }
    std::function<void()> onPress;
};

// What the full-screen card shows and what the player's presses do.
struct FullScreenShow {
    Promotion promotion;
    const char* badge = "AD";
    double closeAfter = 0;    // seconds of real time before the close button appears
    double rewardAfter = -1;  // a rewarded ad pays once watched this long; below 0: no reward
    std::function<void()> onClose;
    std::function<void()> onClick;
    std::function<void()> onReward;
};

// Counts the shown card down on real time: the close button appears once allowed, a rewarded
// ad pays once watched to the end.
class HouseAdCountdown final : public ComponentOf<HouseAdCountdown> {
public:
    const char* typeName() const override { return "HouseAdCountdown"; }
    void update() override;

    double startedAt = 0;
    double closeAfter = 0;
    double rewardAfter = -1;
    std::function<void()> onReward;
    Ref<Object> closeButton;
    Ref<Text> label;

private:
    int shownSeconds_ = -1;
    bool rewarded_ = false;
};

// The widgets of the house-ad service, on one canvas above everything the game draws. Built on
// first use in the scene that survives scene changes. Main thread only.
class HouseAdScreen {
public:
    HouseAdScreen(World& world, HouseAdService& service);
    ~HouseAdScreen();
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    void present(FullScreenShow show);
    void dismissFullScreen();
    void refreshBanner(const std::shared_ptr<HouseBannerView>& view);
    void presentConsent(const std::shared_ptr<HouseConsentForm>& form);
    void dismissConsent();

private:
    struct BannerWidget {
        std::weak_ptr<HouseBannerView> view;
        Ref<Object> object;
        Ref<Text> name;
        Ref<Text> line;
    };

    Object& root();
    Object& layer(Ref<Object>& slot, const char* name);
    void setPicture(Object& picture, const Promotion& promotion);
    BannerWidget& bannerWidgetFor(const std::shared_ptr<HouseBannerView>& view);

    World& world_;
    HouseAdService& service_;
    Ref<Object> root_;
    Ref<Object> banners_;
    Ref<Object> fullScreen_;
    Ref<Object> consent_;
    std::vector<BannerWidget> bannerWidgets_;
};

}  // namespace engine::ads
