#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ads/ThreadShared.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// The app-open ad: loads one ad at a time, shows it when asked and writes a line for every
// event. It loads the next one once the shown one has closed; one that fails to open is kept
// until the next load.
class OpenAdScript : public engine::ComponentOf<OpenAdScript> {
public:
    const char* typeName() const override { return "OpenAdScript"; }
    void onDestroy() override;

    std::string adID;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;

    static void describe(engine::TypeBuilder<OpenAdScript>& t);

private:
    void onLoaded(std::shared_ptr<engine::ads::FullScreenAd> ad,
                  const std::optional<engine::ads::AdError>& error);
    void RegisterEventHandlers(const std::shared_ptr<engine::ads::FullScreenAd>& ad);

    AdSlot<engine::ads::FullScreenAd> appOpenAd;
    CallbackGate gate;
};
