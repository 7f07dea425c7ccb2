#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ThreadShared.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// The rewarded ad. It loads and shows one ad at a time, writes a line for every event, loads
// the next ad once one has closed, and brings the reward to the main thread: the caller's
// success action runs in the first frame after the reward, its failure action in the first
// frame after a show that found no ad ready, never inside ShowAd.
class RewardedAdScript : public engine::ComponentOf<RewardedAdScript> {
public:
    const char* typeName() const override { return "RewardedAdScript"; }
    void update() override;  // the reward hand-off
    void onDestroy() override;

    std::string adID;

    void LoadAd();
    bool IsRewardedAdAvaiable() const;
    // Either action may be empty.
    void ShowAd(std::function<void()> _onSuccess, std::function<void()> _onFailed);
    void DestroyAd();
    void LogResponseInfo() const;

    static void describe(engine::TypeBuilder<RewardedAdScript>& t);

private:
    void onLoaded(std::shared_ptr<engine::ads::FullScreenAd> ad,
                  const std::optional<engine::ads::AdError>& error);
    void RegisterEventHandlers(const std::shared_ptr<engine::ads::FullScreenAd>& ad);

    AdSlot<engine::ads::FullScreenAd> _rewardedAd;
    std::function<void()> onSuccesWatch;
    std::function<void()> onFailedWatch;
    SharedFlag rewardForUser;      // set on the service's thread
    bool noRewardForUser = false;  // set and consumed on the main thread
    CallbackGate gate;
};
