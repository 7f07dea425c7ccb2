/*
 * Runs the ad manager against the house-ad service on a virtual clock and records what is logged,
 * so tests can check both the screen and the order of events. A test makes a rig, calls build() to
 * put the manager and its wrappers in a scene, then steps time with frames() or seconds(). Each
 * step numbers the frame in the log before the world runs it, which lets a logged line be matched
 * to a frame. The log can be written from the service's thread, so its list of lines is kept under
 * a mutex. Widgets are looked up by name in the persistent scene, and buttons are pressed through
 * their own click.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "platform/ads/house_ad_screen.hpp"
#include "platform/ads/house_ad_service.hpp"
#include "platform/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "support/fresh_prefs.hpp"
#include "support/virtual_world.hpp"

namespace ads_test {

// Every line in the order written, with its level and the thread that wrote it.
class OrderedLog final : public engine::LogSink {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
        std::thread::id thread;
        long frame;
    };

    // Installs itself as the log's sink and keeps the one before, which the destructor puts back.
    // Logs that overlap must therefore go in the reverse order of their making.
    OrderedLog() : previous_(engine::log::setSink(this)) {}
    ~OrderedLog() override { engine::log::setSink(previous_); }
    // The sink is registered by address, and a copy would put the previous sink back a second time
    // when it went.
    OrderedLog(const OrderedLog&) = delete;

    // Runs on whichever thread logs, so the thread id taken here is the writer's. The text is
    // copied because the view need not outlive the call.
    void write(engine::LogLevel level, std::string_view line) override {
        const std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({level, std::string(line), std::this_thread::get_id(), frame});
    }
    // Gives a copy, so a caller can walk the lines while another thread goes on writing. The
    // searches below all start from such a copy and take no lock themselves; the mutex is not
    // recursive, so locking around lines() would deadlock.
    std::vector<Line> lines() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Line& l : lines())
            out.push_back(l.text);
        return out;
    }
    // Level and whole text must both match; count() and frameOf() look at the text alone.
    bool has(engine::LogLevel level, const std::string& text) const {
        for (const Line& l : lines())
            if (l.level == level && l.text == text)
                return true;
        return false;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const Line& l : lines())
            n += l.text == text ? 1 : 0;
        return n;
    }
    // The frame of the first line with this text, -1 when there is none.
    long frameOf(const std::string& text) const {
        for (const Line& l : lines())
            if (l.text == text)
                return l.frame;
        return -1;
    }
    // Forgets the lines but not the frame number, so frames found after a clear still compare with
    // earlier ones.
    void clear() {
        const std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

    long frame = 0;  // set by the fixture before each frame

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    engine::LogSink* previous_;
};

// Short times, one promotion: what each test expects to see.
inline engine::ads::HouseAdSettings quickSettings(
    engine::ads::HouseAdMode mode = engine::ads::HouseAdMode::Fill) {
    engine::ads::HouseAdSettings s;
    s.mode = mode;
    s.initializeSeconds = 0.1;
    s.consentSeconds = 0.1;
    // 30 frames. Tests wait a full second after asking for a load, and check that something is not
    // there yet well inside this time.
    s.loadSeconds = 0.5;
    s.slowLoadSeconds = 3;
    s.interstitialCloseAfter = 1;
    s.appOpenCloseAfter = 1;
    // Longer than the close delays above, so a test has time to see a rewarded ad on screen before
    // it pays.
    s.rewardedWatchSeconds = 2;
    s.promotions = {{"THE RED TRACTOR", "NOW IN THE SHOP", "", {0.8f, 0.2f, 0.1f, 1}}};
    return s;
}

// The ad manager and its five wrappers on one object of a scene, with the panel and backdrops
// it drives, over a house-ad service of the test's settings on a virtual clock.
class AdsRig {
public:
    explicit AdsRig(engine::ads::HouseAdSettings settings = quickSettings(),
                    engine::ads::Delivery delivery = engine::ads::defaultDelivery()) {
        // Made in the constructor's body, when the world it works on already exists. The world
        // then owns it, so the service goes down with the world.
        auto service =
            std::make_unique<engine::ads::HouseAdService>(world, std::move(settings), delivery);
        world.setAdService(std::move(service));
    }

    // Builds the scene; `configure` may change the manager's fields before it wakes.
    template <class Configure>
    AdmobManager& build(Configure configure, const char* sceneName = "Menu") {
        engine::Scene& scene = world.createScene(sceneName);
        engine::Object& managers = world.createObject("Managers", scene);
        auto& open = managers.addComponent<OpenAdScript>();
        open.adID = "test/app-open";
        auto& banner = managers.addComponent<BannerAdScript>();
        banner.adID = "test/banner";
        auto& rect = managers.addComponent<RectBannerScript>();
        rect.adID = "test/rectangle";
        auto& inter = managers.addComponent<InterstitialAdScript>();
        inter.adID = "test/interstitial";
        auto& rewarded = managers.addComponent<RewardedAdScript>();
        rewarded.adID = "test/rewarded";
        engine::Object& bar = world.createObject("BannerBar", managers);
        // The bar, the backdrop and the panel start switched off, so a test that finds one active
        // knows the manager turned it on.
        bar.setActive(false);
        engine::Object& rectBg = world.createObject("RectBg", managers);
        rectBg.setActive(false);
        engine::Object& panel = world.createObject("InterPanel", managers);
        panel.setActive(false);
        engine::Object& fill = world.createObject("Fill", panel);
        auto& fillImage = fill.addComponent<engine::Image>();

        auto& m = managers.addComponent<AdmobManager>();
        m.openAdScript = engine::Ref<OpenAdScript>(open);
        m.bannerScript = engine::Ref<BannerAdScript>(banner);
        m.rectBannerScript = engine::Ref<RectBannerScript>(rect);
        m.interstitialScript = engine::Ref<InterstitialAdScript>(inter);
        m.rewardedScript = engine::Ref<RewardedAdScript>(rewarded);
        m.bannerBar = engine::Ref<engine::Object>(bar);
        m.rectBg = engine::Ref<engine::Object>(rectBg);
        m.interPanel = engine::Ref<engine::Object>(panel);
        m.interLoadingBar = engine::Ref<engine::Image>(fillImage);
        m.interLoadingTime = 1.0f;
        // Comes after the defaults above, so a test can replace any of them, and before the scene
        // is activated, because the manager reads its fields from its start on.
        configure(m);
        world.activateScene(scene);
        return m;
    }
    AdmobManager& build() {
        return build([](AdmobManager&) {});
    }

    // The number goes up before the frame runs, so the first frame is 1 and lines from build()
    // carry 0. A line written between two frames carries the number of the last one run.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.frame = ++frame;
            world.runFrame();
        }
    }
    // Sixty frames a second, rounded to the nearest: 0.25 s gives 15 and 1.05 s gives 63.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Initialised, with the three preloads answered.
    void initialize(AdmobManager& m) {
        m.InitializeAdmob();
        // 90 frames, against about 1.1 s for initialising, the two pauses and the last load.
        seconds(1.5);
    }

    // The house service's widgets.
    engine::Object* houseWidget(const char* name) {
        // The service keeps its widgets under a canvas of its own in the persistent scene, so they
        // are found whichever scene is active. Null means that there is no canvas yet or no such
        // widget under it.
        for (engine::Object* root : world.persistentScene().roots())
            if (root->name() == engine::ads::house_widgets::kCanvas)
                return find(*root, name);
        return nullptr;
    }
    bool shown(const char* name) {
        engine::Object* o = houseWidget(name);
        // Activity is asked for through the whole hierarchy, so a widget that is on under a hidden
        // parent does not count as shown.
        return o && o->activeInHierarchy() && !o->isDestroying();
    }
    bool fullScreenShown() { return shown(engine::ads::house_widgets::kFullScreen); }
    bool closeShown() { return shown(engine::ads::house_widgets::kClose); }
    // Presses a shown widget's button, as a finger would.
    void press(const char* name) {
        engine::Object* o = houseWidget(name);
        // Stops before a null widget is used, but returns from press() only: the test is marked as
        // failed and its caller runs on.
        ASSERT_TRUE(o && o->activeInHierarchy()) << name << " is not on screen";
        o->getComponent<engine::Button>()->click();
    }
    // Waits for the close button and presses it.
    void closeWhenAllowed() {
        // Waits ten seconds of play at most; if the button never shows, press() reports it by
        // name. The frame after the press lets the close take effect before the caller looks.
        for (int i = 0; i < 600 && !closeShown(); ++i)
            frames(1);
        press(engine::ads::house_widgets::kClose);
        frames(1);
    }

    // The order of these members matters, as they go in reverse: the world first, then the log,
    // and the preferences last.
    testing_support::FreshPrefs prefs;
    OrderedLog log;  // outlives the world, which may still write as it goes
    testing_support::VirtualWorld world;
    long frame = 0;

private:
    static engine::Object* find(engine::Object& o, const char* name) {
        // A widget on its way out is passed over, so it cannot be taken for a live one of the same
        // name.
        if (o.name() == name && !o.isDestroying())
            return &o;
        for (engine::Object* child : o.children())
            if (engine::Object* found = find(*child, name))
                return found;
        return nullptr;
    }
};

}  // namespace ads_test
