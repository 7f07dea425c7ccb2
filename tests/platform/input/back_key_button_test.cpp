/*
 * Checks that one press of the back key clicks one button, and only one that a hand could press.
 * The fixture lays a card over a screen, each with its own back button, and wires their clicks to
 * a component that opens or closes the card and notes who was pressed. Tests change the held state
 * of the key and run a frame, so the UI sees the change as it would in play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/back_key.hpp"
#include "platform/input/back_key_button.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_fixture.hpp"
#include "support/bind_action.hpp"

namespace {

// Shows or hides the card, noting which button did it.
class CardSwitch : public engine::ComponentOf<CardSwitch> {
public:
    const char* typeName() const override { return "CardSwitch"; }
    void Open() {
        pressed->push_back("screen");
        // The card appears in the middle of the frame that handles the press, so its own back
        // button is live while the key is still down.
        card->setActive(true);
    }
    void Close() {
        pressed->push_back("card");
        card->setActive(false);
    }
    static void describe(engine::TypeBuilder<CardSwitch>& t) {
        // These names are what the fixture binds its click actions to; a rename here must be
        // matched there.
        t.op<&CardSwitch::Open>("Open");
        t.op<&CardSwitch::Close>("Close");
    }

    engine::Object* card = nullptr;
    std::vector<std::string>* pressed = nullptr;
};
const engine::Registration<CardSwitch> cardSwitchRegistration("BackKeyTestCardSwitch");

// Two back buttons: one on the screen, one on a card over it that the first one opens.
struct BackButtons : testing_support::UiFixture {
    BackButtons() {
        // The key is reached without a world and outlives the fixture, so it is cleared here and
        // again in the destructor to keep a press from leaking between tests.
        engine::backKey() = {};
        engine::Object& screen = canvas("Screen");
        screenBack = &backButton(screen, "ScreenBack");
        engine::Object& cardCanvas = canvas("CardCanvas", 10);
        // The panel fills the 1280x720 screen on a canvas of order 10, so while it is shown it
        // covers the screen's back button.
        card = &panel(cardCanvas, "Card", {0, 0, 1280, 720});
        cardBack = &backButton(*card, "CardBack");
        card->setActive(false);
        CardSwitch& cards = screen.addComponent<CardSwitch>();
        cards.card = card;
        cards.pressed = &pressed;
        screenBack->onClick = engine::ActionList({testing_support::bindAction(cards, "Open")});
        cardBack->onClick = engine::ActionList({testing_support::bindAction(cards, "Close")});
        frame();
    }
    ~BackButtons() { engine::backKey() = {}; }

    engine::Button& backButton(engine::Object& parent, const std::string& name) {
        engine::Object& o = panel(parent, name, {20, 600, 100, 100});
        o.addComponent<engine::BackKeyButton>();
        return o.addComponent<engine::Button>();
    }
    void pressBack() {
        engine::backKey().setHeld(true);
        frame();
    }
    void releaseBack() {
        engine::backKey().setHeld(false);
        frame();
    }

    engine::Button* screenBack = nullptr;
    engine::Button* cardBack = nullptr;
    engine::Object* card = nullptr;
    std::vector<std::string> pressed;
};

TEST(BackKeyButton, OnePressPressesTheUncoveredBackButtonOnce) {
    BackButtons f;
    f.pressBack();
    EXPECT_EQ(f.pressed, std::vector<std::string>{"screen"})
        << "the card it opened keeps its own back button for the next press";
    f.frame();
    f.frame();
    EXPECT_EQ(f.pressed.size(), 1u) << "holding the key is one press";
    f.releaseBack();
    f.pressBack();
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"screen", "card"}))
        << "the card covers the screen's back button";
    EXPECT_FALSE(f.card->activeSelf());
}

TEST(BackKeyButton, AButtonThatCannotBePressedByHandIsNotPressedByTheKey) {
    BackButtons f;
    // Two separate reasons to refuse are tried in turn, first a button that is not interactable,
    // then one whose object is inactive. The release between them makes the second a new press.
    f.screenBack->setInteractable(false);
    f.pressBack();
    f.releaseBack();
    f.screenBack->setInteractable(true);
    f.screenBack->object().setActive(false);
    f.pressBack();
    EXPECT_TRUE(f.pressed.empty());
}

TEST(BackKeyButton, APressNobodyTookIsForgottenOnceTheKeyIsUp) {
    BackButtons f;
    f.screenBack->object().setActive(false);
    f.pressBack();
    f.releaseBack();
    f.screenBack->object().setActive(true);
    // The button is back, but the key came up a frame earlier, so the old press must not reach it
    // now.
    f.frame();
    EXPECT_TRUE(f.pressed.empty());
}

}  // namespace
