#pragma once
#include "ads/BannerAdBase.hpp"
#include "platform/content/type_builder.hpp"

// The banner across the top of the screen: the full width, the network's adaptive height for
// landscape.
class BannerAdScript : public engine::ComponentOf<BannerAdScript, BannerAdBase> {
public:
    const char* typeName() const override { return "BannerAdScript"; }
    static void describe(engine::TypeBuilder<BannerAdScript>& t) { describeBanner(t); }

protected:
    engine::ads::AdSize bannerSize() const override;
    engine::ads::AdPosition bannerPosition() const override { return engine::ads::AdPosition::Top; }
};
