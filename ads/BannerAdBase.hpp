#pragma once
#include <memory>
#include <string>

#include "ads/ThreadShared.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/component.hpp"

// What the top banner and the rectangle banner share: one banner view, created on the first
// load and kept across loads until destroyed, and a log line for every event. The two differ
// only in the view's size and place.
class BannerAdBase : public engine::Component {
public:
    BannerAdBase() = default;
    // A copy keeps the authored id, not the original's view.
    BannerAdBase(const BannerAdBase& other) : Component(other), adID(other.adID) {}
    void onDestroy() override;

    std::string adID;

    void CreateBannerView();
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();
    void LogResponseInfo() const;

protected:
    virtual engine::ads::AdSize bannerSize() const = 0;
    virtual engine::ads::AdPosition bannerPosition() const = 0;

    template <class Builder>
    static void describeBanner(Builder& t) {
        t.field("adID", &BannerAdBase::adID);
        t.template op<&BannerAdBase::CreateBannerView>("CreateBannerView");
        t.template op<&BannerAdBase::LoadAd>("LoadAd");
        t.template op<&BannerAdBase::ShowAd>("ShowAd");
        t.template op<&BannerAdBase::HideAd>("HideAd");
        t.template op<&BannerAdBase::DestroyAd>("DestroyAd");
        t.template op<&BannerAdBase::LogResponseInfo>("LogResponseInfo");
    }

private:
    void ListenToAdEvents();

    std::shared_ptr<engine::ads::BannerView> _bannerView;  // main thread only
    CallbackGate gate;
};
