#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontDoorFixture.hpp"
#include "menus/SplashHandler.hpp"
#include "menus/UserConsentManager.hpp"
#include "platform/app/app.hpp"
#include "platform/prefs.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"

namespace frontdoor_test {
namespace {

// The consent screen: its manager on the canvas, the panel with a 14-pixel text of three links
// laid out from (100, 200) down (headless glyphs are 7 pixels wide), and the loading panel.
// loadTime is half a second (two frames).
struct ConsentScreen : Screen {
    explicit ConsentScreen(Managers with = {}) : Screen(with, "Splash") {
        engine::Object& root = object("Consent");
        canvas = &root.addComponent<engine::Canvas>();
        consent = &root.addComponent<UserConsentManager>();
        consent->consentPanel = child(root, "ConsentPanel", false);
        consent->loadingPanel = child(root, "LoadingPanel", false);
        consent->loadTime = 0.5f;
        engine::Object& text = child(*consent->consentPanel, "Text");
        auto& layout = text.addComponent<engine::RectLayout>();
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.anchoredPosition = {100, 100};
        layout.sizeDelta = {700, 100};
        auto& rich = text.addComponent<engine::RichText>();
        rich.fontSize = 14;
        rich.text =
            "<link=\"https://a.test/p\">policy</link> <link=\"HTTPS://b.test\">caps</link> "
            "<link=partners>partners</link>";
        consent->_linkTextBox = rich;
        consent->_canvasToCheck = *canvas;
    }

    // A finger down and up at x on the text's first line, as a tap.
    void tapText(float x) {
        world.ui().pointer().press(0, {x, 192});
        world.ui().pointer().release(0, {x, 192});
        frames(1);
    }
    // Past the facade's guard; the banner it then asks for is not part of this screen.
    bool adsInitialized() {
        log.infos.clear();
        try {
            ads->ShowBannerAd();
        } catch (const std::exception&) {
        }
        return log.infos.empty() || log.infos[0] != "Admob is not initialized";
    }

    engine::Canvas* canvas = nullptr;
    UserConsentManager* consent = nullptr;
};

TEST(UserConsentManager, FirstStartShowsThePanelAndWaitsForTheAnswer) {
    ConsentScreen f;
    f.load();
    EXPECT_TRUE(f.consent->consentPanel->activeSelf());
    f.frames(20);
    EXPECT_FALSE(f.adsInitialized()) << "no ads before yes";
    EXPECT_FALSE(f.consent->loadingPanel->activeSelf());
    EXPECT_EQ(f.activeSceneName(), "");
}

TEST(UserConsentManager, YesStoresTheAnswerStartsTheAdsAndMovesOnBehindTheLoadingPanel) {
    ConsentScreen f;
    f.load();
    f.consent->ConsentYes();
    EXPECT_EQ(engine::Prefs::getInt("UC_YES", 0), 1);
    EXPECT_FALSE(f.consent->consentPanel->activeSelf());
    EXPECT_TRUE(f.consent->loadingPanel->activeSelf());
    f.frames(2);  // loadTime
    EXPECT_EQ(f.activeSceneName(), "");
    f.frames(6);  // the background load of build index 1
    EXPECT_EQ(f.activeSceneName(), "Title");
    EXPECT_TRUE(f.adsInitialized());
}

TEST(UserConsentManager, NoQuitsAndTheNextStartAsksAgain) {
    ConsentScreen f;
    f.load();
    f.consent->ConsentNo();
    EXPECT_TRUE(f.world.app().quitRequested());
    EXPECT_FALSE(engine::Prefs::hasKey("UC_YES"));
}

TEST(UserConsentManager, ALaterStartGoesStraightOn) {
    for (int stored : {1, 7, -1}) {  // anything but 0 counts as agreed
        SCOPED_TRACE(stored);
        ConsentScreen f;
        engine::Prefs::setInt("UC_YES", stored);
        f.load();
        EXPECT_FALSE(f.consent->consentPanel->activeSelf());
        EXPECT_TRUE(f.consent->loadingPanel->activeSelf());
        f.frames(8);
        EXPECT_EQ(f.activeSceneName(), "Title");
    }
}

TEST(UserConsentManager, WithoutAnAdManagerTheConsentStillLeadsOn) {
    ConsentScreen f({false, true, true, true, true});
    engine::Prefs::setInt("UC_YES", 1);
    f.load();
    f.frames(8);
    EXPECT_EQ(f.activeSceneName(), "Title");
    ASSERT_EQ(f.log.errors.size(), 1u);
    EXPECT_NE(f.log.errors[0].find("AdmobManager"), std::string::npos) << f.log.errors[0];
}

TEST(UserConsentManager, LinksOpenWebAddressesAndTellTheRestAfterTheFirstMoment) {
    ConsentScreen f;
    std::vector<std::string> told;
    const auto token = UserConsentManager::ClickedOnLink.subscribe(
        [&](const std::string& t) { told.push_back(t); });
    f.load();
    f.tapText(110);  // "policy", in the first second and a half
    EXPECT_TRUE(f.world.app().openedUrls().empty());
    f.frames(6);
    f.tapText(110);
    f.tapText(150);  // "caps": a scheme in capitals is not a web address
    f.tapText(190);  // "partners"
    f.tapText(700);  // no link there
    EXPECT_EQ(f.world.app().openedUrls(), std::vector<std::string>{"https://a.test/p"});
    EXPECT_EQ(told, (std::vector<std::string>{"caps", "partners"})) << "the visible texts";
    UserConsentManager::ClickedOnLink.unsubscribe(token);
    f.tapText(190);  // nobody listens: nothing happens
    EXPECT_EQ(told.size(), 2u);

    f.consent->OpenPrivacyPolicy();
    EXPECT_EQ(f.world.app().openedUrls().back(), f.consent->privacyPolicyLink);
}

// The splash: a bar filled over one second (four frames), the app-open ad, a quarter of a
// second, and the scene at build index 2.
struct SplashScreen : Screen {
    explicit SplashScreen(Managers with = {}) : Screen(with, "Title") {
        engine::Object& root = object("Splash", false);
        root.addComponent<engine::Canvas>();
        bar = &child(root, "Bar").addComponent<engine::Image>();
        splash = &root.addComponent<SplashHandler>();
        splash->sceneIndex = 2;
        splash->loadngTime = 1;
        splash->loadingBar = *bar;
    }
    engine::Image* bar = nullptr;
    SplashHandler* splash = nullptr;
};

TEST(SplashHandler, FillsTheBarAsksForTheAppOpenAdAndLoadsTheNextScene) {
    SplashScreen f;
    f.load();
    f.bar->setFillAmount(0.7f);
    f.splash->object().setActive(true);
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 0);
    f.frames(2);
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 0.5f);
    EXPECT_TRUE(f.log.infos.empty());
    f.frames(2);
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 1);
    EXPECT_EQ(f.log.infos, std::vector<std::string>{"Admob is not initialized"})
        << "the app-open ad is asked for however the ads stand";
    f.frames(1);  // appOpenTime
    EXPECT_EQ(f.activeSceneName(), "");
    f.frames(6);
    EXPECT_EQ(f.activeSceneName(), "MainMenu");
}

TEST(SplashHandler, EachEnablingStartsAgainWithTheTimeThenSet) {
    SplashScreen f;
    f.load();
    f.splash->object().setActive(true);
    f.frames(2);
    f.splash->object().setActive(false);
    f.splash->LoadTime(2);
    f.splash->object().setActive(true);
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 0);
    f.frames(4);
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 0.5f);
    EXPECT_TRUE(f.log.infos.empty()) << "the first routine ended with its object";
}

TEST(SplashHandler, WithoutAnAdManagerTheNextSceneStillLoads) {
    SplashScreen f({false, true, true, true, true});
    f.load();
    f.splash->object().setActive(true);
    f.frames(12);
    EXPECT_EQ(f.activeSceneName(), "MainMenu");
    EXPECT_EQ(f.log.errors.size(), 1u);
}

}  // namespace
}  // namespace frontdoor_test
