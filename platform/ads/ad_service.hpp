#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

// What the game asks of an ad network and its consent component. The house-ad service is the
// one implementation today; a phone build could put a real network behind the same calls.
//
// Threads: calls may come from any thread. Every answer and event arrives later on the
// service's own thread, never inside the call that caused it; a handler that touches the game
// hands its work to the main thread (World::mainThread). The frame calls `deliver` in phase 1,
// which is when due answers go out.

// A failed load or a failed show; the message is its text form.
struct AdError {
    int code = 0;
    std::string message;
};
// A consent component failure.
struct FormError {
    int code = 0;
    std::string message;
};
// What an ad earned, in micro-units of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};
struct Reward {
    std::string type;
    double amount = 0;
};
// Where an ad came from, in words.
struct ResponseInfo {
    std::string text;
};

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// In the units of the screen the service lays its views out on (a 1280 × 720 reference).
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;
    int height = 50;
    static AdSize mediumRectangle() { return {300, 250}; }
};

struct AdRequest {};  // the game asks for no options

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct InitializationStatus {
    bool ready = true;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debug;
};

// The handlers of a full-screen ad; each may be empty.
struct FullScreenEvents {
    std::function<void(const AdValue&)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToOpen;
};

// The handlers of a banner view; each may be empty.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdValue&)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
};

// One loaded interstitial, rewarded or app-open ad. Shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual bool canShow() const = 0;
    virtual std::optional<ResponseInfo> responseInfo() const = 0;
    virtual void setEvents(FullScreenEvents events) = 0;
    // Rewarded ads call `onReward` once the user has earned the reward; others ignore it.
    virtual void show(std::function<void(const Reward&)> onReward = {}) = 0;
    // Releases the ad: no event reaches its handlers afterwards.
    virtual void destroy() = 0;
};

// A banner: a view that shows itself once an ad has loaded into it, until hidden or destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void setEvents(BannerEvents events) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    // None until an ad has loaded.
    virtual std::optional<ResponseInfo> responseInfo() const = 0;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Answers once the user has dismissed the form.
    virtual void show(std::function<void(const std::optional<FormError>&)> onDismissed) = 0;
};

class AdService {
public:
    using LoadAnswer =
        std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;
    using FormAnswer =
        std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)>;

    virtual ~AdService() = default;

    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Applies to the requests made afterwards.
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;

    virtual void requestConsentInfoUpdate(
        const ConsentRequestParameters& parameters,
        std::function<void(const std::optional<FormError>&)> onUpdated) = 0;
    // Both valid once an update has answered without an error.
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm(FormAnswer onLoaded) = 0;

    // The height the service gives a banner across `width` (AdSize::kFullWidth: the screen).
    virtual AdSize landscapeAnchoredAdaptiveBannerSize(int width) const = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadAnswer onLoaded) = 0;

    // Main thread, phase 1 of the frame: hands out every answer and event due by `now`
    // (seconds of the world's real time) and returns once they have been delivered.
    virtual void deliver(double now) = 0;
    // Drops whatever has not been delivered; no handler runs after this returns.
    virtual void shutdown() = 0;
};

}  // namespace engine::ads
