#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ads/ThreadShared.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// The interstitial: loads one ad at a time, shows it when asked, writes a line for every
// event, and loads the next one once the shown one has closed or failed to open.
class InterstitialAdScript : public engine::ComponentOf<InterstitialAdScript> {
public:
    const char* typeName() const override { return "InterstitialAdScript"; }
    void onDestroy() override;

    std::string adID;

    void LoadAd();
    void ShowAd();
    bool IsInterstitialAvaiable() const;
    void DestroyAd();
    void LogResponseInfo() const;

    static void describe(engine::TypeBuilder<InterstitialAdScript>& t);

private:
    void onLoaded(std::shared_ptr<engine::ads::FullScreenAd> ad,
                  const std::optional<engine::ads::AdError>& error);
    void RegisterEventHandlers(const std::shared_ptr<engine::ads::FullScreenAd>& ad);

    AdSlot<engine::ads::FullScreenAd> interstitialAd;
    CallbackGate gate;
};
