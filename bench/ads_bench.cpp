// A frame of play with ads initialised, a banner up and the next ads loaded: the service and
// the main-thread queue take part in every frame and should cost nothing while nothing is due.
#include <benchmark/benchmark.h>

#include "ads/AdmobManager.hpp"
#include "bench/alloc_counter.hpp"
#include "platform/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/world.hpp"

namespace {

void BM_FrameWithAdsReady(benchmark::State& state) {
    engine::MemoryPrefStore store;
    engine::PrefStore* previous = engine::Prefs::setStore(&store);
    {
        engine::World world;
        engine::Scene& scene = world.createScene("Menu");
        engine::Object& ads = world.createObject("Ads", scene);
        auto& manager = ads.addComponent<AdmobManager>();
        auto& banner = ads.addComponent<BannerAdScript>();
        banner.adID = "bench/banner";
        auto& inter = ads.addComponent<InterstitialAdScript>();
        inter.adID = "bench/interstitial";
        auto& rewarded = ads.addComponent<RewardedAdScript>();
        rewarded.adID = "bench/rewarded";
        auto& open = ads.addComponent<OpenAdScript>();
        open.adID = "bench/app-open";
        manager.bannerScript = engine::Ref<BannerAdScript>(banner);
        manager.interstitialScript = engine::Ref<InterstitialAdScript>(inter);
        manager.rewardedScript = engine::Ref<RewardedAdScript>(rewarded);
        manager.openAdScript = engine::Ref<OpenAdScript>(open);
        manager.bannerBar = engine::Ref<engine::Object>(world.createObject("Bar", ads));
        world.activateScene(scene);
        world.runFrame();
        manager.InitializeAdmob();
        for (int i = 0; i < 120; ++i)  // initialised, preloaded
            world.runFrame();
        manager.ShowBannerAd();
        for (int i = 0; i < 120; ++i)  // the banner up
            world.runFrame();
        const std::uint64_t before = bench::allocationCount();
        for (auto _ : state)
            world.runFrame();
        bench::reportAllocations(state, before);
    }
    engine::Prefs::setStore(previous);
}
BENCHMARK(BM_FrameWithAdsReady);

}  // namespace
