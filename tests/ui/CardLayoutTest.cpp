// The shipped screens' cards (the panels and dialogs the player reads and presses) hold what is
// on them: no button or label of a card pokes out past its edge, on the desktop's screen and a
// phone's, where a widget past the edge reads as belonging to whatever lies behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui/ui.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/on_screen.hpp"
#include "support/virtual_world.hpp"

namespace {

// One shipped scene file built on its own in a world of its own, as its widgets lay out.
class ShippedScene {
public:
    explicit ShippedScene(const std::string& name) : load_(world, &assets_, requestFor(name)) {
        load_.finish();
    }
    ~ShippedScene() { load_.release(); }
    ShippedScene(const ShippedScene&) = delete;
    ShippedScene& operator=(const ShippedScene&) = delete;

    bool loaded() const { return load_.succeeded(); }
    std::vector<engine::Object*> roots() const { return load_.scene()->roots(); }
    engine::Object* find(const std::string& path) const {
        std::string why;
        engine::Object* o = engine::findByPath(path, roots(), nullptr, why);
        EXPECT_NE(o, nullptr) << path << ": " << why;
        return o;
    }
    engine::Rect rectOf(const std::string& path) const {
        const engine::Object* o = find(path);
        return o ? world.ui().placeOf(*o).rect : engine::Rect{};
    }

    testing_support::VirtualWorld world;

private:
    static engine::SceneLoad::Request requestFor(const std::string& name) {
        engine::SceneLoad::Request request;
        request.sceneName = name;
        request.file = std::string(FARM_CONTENT_DIR) + "/scenes/" + name + ".scene.json";
        request.displayName = name;
        return request;
    }

    engine::Assets assets_{FARM_CONTENT_DIR};
    engine::SceneLoad load_;
};

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;  // pixels of rounding
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool drawsSomething(const engine::Object& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const engine::Graphic*>(c.get()))
            return true;
    return false;
}

void collectCards(engine::Object& o, std::vector<engine::Object*>& cards) {
    if (o.name() == "Card")
        cards.push_back(&o);
    for (engine::Object* child : o.children())
        collectCards(*child, cards);
}

// Every widget below `card` that draws, with the path from the card, when it is not inside.
void outsiders(const engine::Ui& ui, engine::Object& node, const engine::Rect& card,
               const std::string& path, std::vector<std::string>& out) {
    for (engine::Object* child : node.children()) {
        const std::string childPath = path + "/" + child->name();
        if (drawsSomething(*child) && !inside(ui.placeOf(*child).rect, card))
            out.push_back(childPath);
        outsiders(ui, *child, card, childPath, out);
    }
}

TEST(ShippedCards, NoWidgetOfACardLiesPastItsEdge) {
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    const char* scenes[] = {"Splash", "MainMenu", "CharacterSelection", "VehicleSelection",
                            "Gameplay"};
    const engine::ScreenSize screens[] = {{1280, 720}, {844, 390}};
    for (const char* name : scenes) {
        ShippedScene scene(name);
        ASSERT_TRUE(scene.loaded()) << name;
        engine::World& world = scene.world;
        std::vector<engine::Object*> cards;
        for (engine::Object* root : scene.roots())
            collectCards(*root, cards);
        EXPECT_FALSE(cards.empty()) << name;
        for (const engine::ScreenSize screen : screens) {
            world.app().setScreenSize(screen);
            std::vector<std::string> out;
            for (engine::Object* card : cards)
                outsiders(world.ui(), *card, world.ui().placeOf(*card).rect,
                          card->parent() ? card->parent()->name() + "/Card" : "Card", out);
            EXPECT_EQ(out, std::vector<std::string>{})
                << name << " at " << screen.width << "x" << screen.height;
        }
    }
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The lines a label's text takes in its box, bottom to top, as the screen lays them out.
engine::Rect textExtent(const engine::Ui& ui, const engine::Text& text) {
    const engine::WidgetPlace place = ui.placeOf(text.object());
    const float size = static_cast<float>(text.fontSize) * place.scale;
    std::vector<engine::PlacedGlyph> glyphs;
    engine::layoutText(
        engine::decodeUtf8(text.text), place.rect,
        {size, text.alignment, text.wrap, engine::weightFor(static_cast<float>(text.fontSize))},
        ui.glyphMetrics(), glyphs);
    engine::Rect extent{place.rect.max, place.rect.min};
    for (const engine::PlacedGlyph& g : glyphs) {
        extent.min = {std::min(extent.min.x, g.box.min.x), std::min(extent.min.y, g.box.min.y)};
        extent.max = {std::max(extent.max.x, g.box.max.x), std::max(extent.max.y, g.box.max.y)};
    }
    return extent;
}

// The level cards stack a number, a description of up to three lines and, on a locked level,
// the ad button: each band holds its text, no band runs into the next nor a card into the
// heading or START, the description stays readable and the button is a thumb's height (44 px)
// on a phone held sideways. Its canvas scales by the screen's height once the screen starts wide
// (smallest widgets) and as authored when it started upright and turned (least room).
TEST(ShippedCards, LevelCardsKeepTheirBandsApartAndReadable) {
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world;
    engine::SceneManager scenes{world, FARM_CONTENT_DIR};
    scenes.loadScene("LevelSelection");
    world.frames(2);
    ASSERT_EQ(testing_support::activeSceneName(scenes), "LevelSelection");
    auto find = [&](const std::string& path) {
        return testing_support::findOnScreen(world, scenes, path);
    };
    engine::Object* heading = find("Screen/Heading");
    engine::Object* start = find("Screen/StartButton");
    ASSERT_TRUE(heading && start);
    std::vector<engine::CanvasScaler*> scalers;
    find("Screen")->getComponentsInChildren(scalers, true);
    ASSERT_FALSE(scalers.empty());
    struct Case {
        engine::ScreenSize screen;
        float match;
        float minTextPixels;
        float minButtonPixels;
    };
    const Case cases[] = {
        {{1280, 720}, 0.8f, 20, 60}, {{844, 390}, 1, 13, 44}, {{844, 390}, 0.5f, 13, 44}};
    for (const Case& c : cases) {
        world.app().setScreenSize(c.screen);
        for (engine::CanvasScaler* scaler : scalers)
            scaler->matchWidthOrHeight = c.match;
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
                     " matching " + std::to_string(c.match));
        const engine::Ui& ui = world.ui();
        int cards = 0;
        for (int n = 1;; ++n) {
            const std::string path = "Screen/Entries/Level " + std::to_string(n);
            engine::Object* card = find(path);
            if (!card)
                break;
            ++cards;
            SCOPED_TRACE(path);
            engine::Object* num = find(path + "/Num");
            engine::Object* description = find(path + "/Description");
            engine::Object* ad = find(path + "/Lock/AdButton");
            ASSERT_TRUE(num && description && ad);
            const engine::Rect cardRect = ui.placeOf(*card).rect;
            const engine::Rect numRect = ui.placeOf(*num).rect;
            const engine::Rect descriptionRect = ui.placeOf(*description).rect;
            const engine::Rect adRect = ui.placeOf(*ad).rect;
            const auto& text = *description->getComponent<engine::Text>();
            ASSERT_FALSE(text.text.empty());
            EXPECT_TRUE(inside(textExtent(ui, text), descriptionRect)) << text.text;
            EXPECT_TRUE(inside(textExtent(ui, *num->getComponent<engine::Text>()), numRect));
            for (const engine::Rect& band : {numRect, descriptionRect, adRect})
                EXPECT_TRUE(inside(band, cardRect));
            EXPECT_FALSE(overlap(numRect, descriptionRect));
            EXPECT_FALSE(overlap(descriptionRect, adRect));
            EXPECT_FALSE(overlap(cardRect, ui.placeOf(*heading).rect));
            EXPECT_FALSE(overlap(cardRect, ui.placeOf(*start).rect));
            EXPECT_GE(static_cast<float>(text.fontSize) * ui.placeOf(*description).scale,
                      c.minTextPixels);
            EXPECT_GE(adRect.height(), c.minButtonPixels);
        }
        EXPECT_GE(cards, 2);
    }
}

// The splash's small buttons, the coin box's + and the consent's policy link, are a thumb's
// height (44 px) on a phone held sideways at either scaling, and the link keeps clear of the
// consent's text and of YES and NO.
TEST(ShippedCards, TheSplashsSmallButtonsAreThumbSizedOnAPhone) {
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    ShippedScene scene("Splash");
    ASSERT_TRUE(scene.loaded());
    auto rectOf = [&](const std::string& path) { return scene.rectOf(path); };
    std::vector<engine::CanvasScaler*> scalers;
    for (engine::Object* root : scene.roots())
        root->getComponentsInChildren(scalers, true);
    scene.world.app().setScreenSize({844, 390});
    const std::string consent = "Consent/ConsentPanel/Card/";
    for (const float match : {1.0f, 0.5f}) {
        for (engine::CanvasScaler* scaler : scalers)
            scaler->matchWidthOrHeight = match;
        SCOPED_TRACE("matching " + std::to_string(match));
        for (const std::string& path :
             {std::string("PersistentManagers/TopBarCanvas/CoinBox/StoreButton"),
              consent + "PrivacyButton"})
            EXPECT_GE(rectOf(path).height(), 44.0f) << path;
        const engine::Rect link = rectOf(consent + "PrivacyButton");
        for (const char* other : {"Text", "YesButton", "NoButton"})
            EXPECT_FALSE(overlap(link, rectOf(consent + other))) << other;
    }
}

// Each day of the daily reward shows its name, its coin and its amount, and once claimed the
// TAKEN mark, each in its own band: the mark covers neither the coin nor the amount.
TEST(ShippedCards, TheDailyRewardsMarkSitsClearOfTheCoinAndTheAmount) {
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    ShippedScene scene("MainMenu");
    ASSERT_TRUE(scene.loaded());
    engine::World& world = scene.world;
    auto find = [&](const std::string& path) { return scene.find(path); };
    for (const engine::ScreenSize screen : {engine::ScreenSize{1280, 720}, {844, 390}}) {
        world.app().setScreenSize(screen);
        const engine::Ui& ui = world.ui();
        for (int day = 1; day <= 7; ++day) {
            const std::string box = "DailyBonus/RewardCanvas/Card/Day" + std::to_string(day);
            SCOPED_TRACE(box + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            engine::Object* mark = find(box + "/Claimed/Label");
            engine::Object* amount = find(box + "/Amount");
            engine::Object* coin = find(box + "/Coin");
            engine::Object* name = find(box + "/Day");
            ASSERT_TRUE(mark && amount && coin && name);
            const engine::Rect markText = textExtent(ui, *mark->getComponent<engine::Text>());
            EXPECT_TRUE(inside(markText, ui.placeOf(*mark).rect));
            for (engine::Object* other : {amount, coin, name})
                EXPECT_FALSE(overlap(markText, ui.placeOf(*other).rect)) << other->name();
            EXPECT_FALSE(overlap(ui.placeOf(*coin).rect, ui.placeOf(*amount).rect));
            EXPECT_TRUE(inside(ui.placeOf(*mark).rect, ui.placeOf(*find(box)).rect));
        }
        // The card does not cut into the menu's bottom row, dimmed behind it.
        engine::Object* card = find("DailyBonus/RewardCanvas/Card");
        engine::Object* row = find("Menu/MainPanel/TitleScreen/SettingsButton");
        ASSERT_TRUE(card && row);
        EXPECT_FALSE(overlap(ui.placeOf(*card).rect, ui.placeOf(*row).rect))
            << "at " << screen.width << "x" << screen.height;
    }
}

}  // namespace
