/*
 * Gives the shared banner code a fixed size and corner; loading, showing and event logging come
 * from BannerAdBase, which asks for both values each time it creates a view.
 */
#pragma once
#include "ads/BannerAdBase.hpp"
#include "platform/content/type_builder.hpp"

// The medium rectangle (300 × 250) in the bottom-right corner.
class RectBannerScript : public engine::ComponentOf<RectBannerScript, BannerAdBase> {
public:
    const char* typeName() const override { return "RectBannerScript"; }
    static void describe(engine::TypeBuilder<RectBannerScript>& t) { describeBanner(t); }

protected:
    engine::ads::AdSize bannerSize() const override {
        return engine::ads::AdSize::mediumRectangle();
    }
    engine::ads::AdPosition bannerPosition() const override {
        return engine::ads::AdPosition::BottomRight;
    }
};
