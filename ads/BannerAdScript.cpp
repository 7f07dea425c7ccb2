/*
 * Supplies the top banner's size, which the ad service works out on request, and registers the
 * component.
 */
#include "ads/BannerAdScript.hpp"

#include "platform/content/registry.hpp"
#include "platform/world.hpp"

engine::ads::AdSize BannerAdScript::bannerSize() const {
    return world().ads().landscapeAnchoredAdaptiveBannerSize(engine::ads::AdSize::kFullWidth);
}

static const engine::Registration<BannerAdScript> registration("BannerAdScript");
