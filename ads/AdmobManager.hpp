#pragma once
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

    static void describe(engine::TypeBuilder<AdmobManager>& t);

private:
    // False: writes "Admob is not initialized".
    bool guardInitialized() const;

    bool adInitialized = false;
};
