#pragma once
#include <string>

#include "ads/AdmobManager.hpp"
#include "platform/log.hpp"

// The menus' calls into the ad facade. Without a registered ad manager (a scene started on its
// own, or one that lacks it) the call is skipped with one error line and the screen goes on:
// the player can still get to the farm without ads.
template <class Fn>
void callAds(const char* what, Fn&& fn) {
    if (AdmobManager* ads = AdmobManager::Instance())
        fn(*ads);
    else
        engine::log::error(std::string("no AdmobManager is registered: ") + what + " skipped");
}
