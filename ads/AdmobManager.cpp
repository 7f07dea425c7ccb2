#include "ads/AdmobManager.hpp"

#include "platform/content/registry.hpp"
#include "platform/log.hpp"

bool AdmobManager::guardInitialized() const {
    if (!adInitialized)
        engine::log::info("Admob is not initialized");
    return adInitialized;
}

void AdmobManager::DestroyBanner() {
    guardInitialized();
}

void AdmobManager::ShowBannerAd() {
    guardInitialized();
}

void AdmobManager::ShowInterstitial() {
    guardInitialized();
}

void AdmobManager::ShowRewadedAd(std::function<void()> onSuccess, std::function<void()> onFailed) {
    (void)onSuccess;
    (void)onFailed;
    guardInitialized();
}

void AdmobManager::describe(engine::TypeBuilder<AdmobManager>& t) {
    t.op<&AdmobManager::DestroyBanner>("DestroyBanner");
    t.op<&AdmobManager::ShowBannerAd>("ShowBannerAd");
    t.op<&AdmobManager::ShowInterstitial>("ShowInterstitial");
}

static const engine::Registration<AdmobManager> registration("AdmobManager");
