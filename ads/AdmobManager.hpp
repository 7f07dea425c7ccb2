#pragma once
#include <functional>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

// The ad facade. Its owner fills in consent, initialisation and the ad formats; until then ads
// are never initialised and every operation only says so.
class AdmobManager : public engine::ComponentOf<AdmobManager>,
                     public engine::Singleton<AdmobManager> {
public:
    const char* typeName() const override { return "AdmobManager"; }
    void awake() override { registerInstance(*this); }

    void DestroyBanner();
    void ShowBannerAd();
    void ShowInterstitial();
    // Either action may be empty. Until ads are initialised neither runs.
    void ShowRewadedAd(std::function<void()> onSuccess, std::function<void()> onFailed);

    static void describe(engine::TypeBuilder<AdmobManager>& t);

private:
    // False: writes "Admob is not initialized".
    bool guardInitialized() const;

    bool adInitialized = false;
};
