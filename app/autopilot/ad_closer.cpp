/*
 * Searches the persistent scene's objects afresh for a full-screen ad, decides whether its close
 * button may be pressed yet, and taps that button's centre. Only the time of the last press is
 * kept between calls, so once the ad's screen is hidden or gone the bot plays on.
 */
#include "app/autopilot/ad_closer.hpp"

#include "app/autopilot/hands.hpp"
#include "platform/ads/house_ad_screen.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace farm::autopilot {
namespace {

namespace w = engine::ads::house_widgets;

engine::Object* shownChild(engine::Object& parent, const char* name) {
    for (engine::Object* child : parent.children())
        if (child->name() == name && child->activeInHierarchy() && !child->isDestroying())
            return child;
    return nullptr;
}

engine::Object* adScreen(engine::World& world) {
    // The first active canvas decides: if its full-screen child is hidden, later roots are not
    // searched.
    for (engine::Object* root : world.persistentScene().roots())
        if (root->name() == w::kCanvas && root->activeInHierarchy())
            return shownChild(*root, w::kFullScreen);
    return nullptr;
}

// A rewarded ad says how long is left; the others say nothing once they may be closed.
bool stillCounting(engine::Object& screen) {
    engine::Object* countdown = shownChild(screen, w::kCountdown);
    const auto* label = countdown ? countdown->getComponent<engine::Label>() : nullptr;
    return label && !label->text.empty() && label->text != w::kRewardEarned;
}

}  // namespace

SeenAd lookAtAd(engine::World& world) {
    SeenAd seen;
    engine::Object* screen = adScreen(world);
    if (!screen)
        return seen;
    // Set before the close button is looked for, so the bot also holds still while the ad cannot
    // be closed.
    seen.shown = true;
    engine::Object* close = shownChild(*screen, w::kClose);
    if (!close || stillCounting(*screen))
        return seen;
    const engine::Rect rect = world.ui().placeOf(*close).rect;
    seen.closable = true;
    seen.closeAt = (rect.min + rect.max) * 0.5f;
    return seen;
}

bool AdCloser::sitThrough(engine::World& world, Hands& hands, double now) {
    const SeenAd ad = lookAtAd(world);
    if (!ad.shown)
        return false;
    hands.stopDriving();  // nothing drives on under an ad
    hands.stopWalking();
    // The first press needs no wait, as pressedAt_ starts far in the past; after one at 10.0 the
    // next comes no earlier than 11.0.
    if (ad.closable && now - pressedAt_ >= kPressAgainAfter) {
        hands.tap(ad.closeAt);
        pressedAt_ = now;
    }
    return true;
}

}  // namespace farm::autopilot
