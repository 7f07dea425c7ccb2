/*
 * Runs a timed sequence on each enabling. The bar and both waits must be set before the routine
 * starts, because Splash reads the waits from the fields.
 */
#include "menus/SplashHandler.hpp"

#include "menus/AdsCall.hpp"
#include "platform/content/registry.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "platform/world.hpp"
#include "ui/RequireSceneManager.hpp"

void SplashHandler::onEnable() {
    loadingBar->setFillAmount(0);
    waitForSeconds = engine::WaitForSeconds{loadngTime};
    waitForOpenAd = engine::WaitForSeconds{appOpenTime};
    startRoutine(Splash());
}

engine::Routine SplashHandler::Splash() {
    // The tween runs alongside the routine and lasts as long as the first wait, so the bar fills
    // up about when the ad is asked for.
    engine::tweenFillAmount(*loadingBar, 1, loadngTime);
    co_await waitForSeconds;
    callAds("the app-open ad", [](AdmobManager& ads) { ads.ShowAppOpen(); });
    co_await waitForOpenAd;
    requireSceneManager(world()).loadSceneAsync(sceneIndex);
}

void SplashHandler::describe(engine::TypeBuilder<SplashHandler>& t) {
    t.field("sceneIndex", &SplashHandler::sceneIndex);
    t.field("loadngTime", &SplashHandler::loadngTime);
    t.field("appOpenTime", &SplashHandler::appOpenTime);
    t.field("loadingBar", &SplashHandler::loadingBar);
}

static const engine::Registration<SplashHandler> registration("SplashHandler");
