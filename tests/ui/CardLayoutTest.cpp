// The shipped screens' cards (the panels and dialogs the player reads and presses) hold what is
// on them: no button or label of a card pokes out past its edge, on the desktop's screen and a
// phone's, where a widget past the edge reads as belonging to whatever lies behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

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
        testing_support::VirtualWorld world;
        engine::Assets assets(FARM_CONTENT_DIR);
        engine::SceneLoad::Request request;
        request.sceneName = name;
        request.file = std::string(FARM_CONTENT_DIR) + "/scenes/" + name + ".scene.json";
        request.displayName = name;
        engine::SceneLoad load(world, &assets, request);
        load.finish();
        ASSERT_TRUE(load.succeeded()) << name;
        std::vector<engine::Object*> cards;
        for (engine::Object* root : load.scene()->roots())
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
        load.release();
    }
}

}  // namespace
