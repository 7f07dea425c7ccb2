/*
 * Checks how pad keys press and hold UI buttons through KeyButton components. The fixture builds a
 * HUD with a pause and a next button under a pause card whose resume button answers both keys;
 * clicks run a component that opens or closes the card and adds a word to a list. Tests change a
 * key's held state, run frames and compare that list, which shows both who was pressed and in what
 * order. Which button answers depends on what is covered at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/key_button.hpp"
#include "platform/input/pad_keys.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/ui_fixture.hpp"
#include "support/bind_action.hpp"

namespace {

// Opens or closes the pause card, noting which button did it.
class PauseSwitch : public engine::ComponentOf<PauseSwitch> {
public:
    const char* typeName() const override { return "PauseSwitch"; }
    void Pause() { note("pause", true); }
    void Resume() { note("resume", false); }
    void Next() { pressed->push_back("next"); }
    static void describe(engine::TypeBuilder<PauseSwitch>& t) {
        // The fixture binds its click actions by these names.
        t.op<&PauseSwitch::Pause>("Pause");
        t.op<&PauseSwitch::Resume>("Resume");
        t.op<&PauseSwitch::Next>("Next");
    }

    engine::Object* card = nullptr;
    std::vector<std::string>* pressed = nullptr;

private:
    // Records the press before switching the card, so the list keeps the order of clicks.
    void note(const char* what, bool open) {
        pressed->push_back(what);
        card->setActive(open);
    }
};
const engine::Registration<PauseSwitch> pauseSwitchRegistration("KeyButtonTestPauseSwitch");

// The HUD's pause button and a NEXT button (Confirm), under a pause card whose resume button
// answers both keys.
struct PadButtons : testing_support::UiFixture {
    PadButtons() {
        // Pad keys are shared beyond one world, so both are cleared before and after each test; a
        // key left held would count as down in the next one.
        resetKeys();
        engine::Object& hud = canvas("Hud");
        hudCanvas = &hud;
        PauseSwitch& pauses = hud.addComponent<PauseSwitch>();
        pauses.pressed = &pressed;
        engine::Button& pause = button(hud, "Pause", {20, 600, 100, 100}, {engine::PadKey::Pause});
        engine::Button& next = button(hud, "Next", {500, 300, 200, 100}, {engine::PadKey::Confirm});
        engine::Object& cardCanvas = canvas("CardCanvas", 10);
        card = &panel(cardCanvas, "Card", {0, 0, 1280, 720});
        // Sits in the same box as NEXT and shares Confirm with it, so only the card's cover
        // decides which of the two a Confirm press reaches.
        engine::Button& resume = button(*card, "Resume", {500, 300, 200, 100},
                                        {engine::PadKey::Confirm, engine::PadKey::Pause});
        card->setActive(false);
        // The component was added before the card existed, so its pointer is filled in here, ahead
        // of the first frame and any click.
        pauses.card = card;
        pause.onClick = engine::ActionList({testing_support::bindAction(pauses, "Pause")});
        next.onClick = engine::ActionList({testing_support::bindAction(pauses, "Next")});
        nextButton = &next.object();
        resume.onClick = engine::ActionList({testing_support::bindAction(pauses, "Resume")});
        frame();
    }
    ~PadButtons() { resetKeys(); }
    static void resetKeys() {
        engine::padKey(engine::PadKey::Confirm) = {};
        engine::padKey(engine::PadKey::Pause) = {};
    }

    engine::Button& button(engine::Object& parent, const std::string& name,
                           testing_support::Box box, std::vector<engine::PadKey> keys) {
        engine::Object& o = panel(parent, name, box);
        // A component holds one key, so a button that answers two keys, as Resume does, carries
        // two components.
        for (engine::PadKey key : keys)
            o.addComponent<engine::KeyButton>().key = key;
        return o.addComponent<engine::Button>();
    }
    // Runs three frames in all: two with the key down and one with it up. The last lets the
    // release be seen, so the next tap counts as a new press.
    void tapKey(engine::PadKey key) {
        engine::padKey(key).setHeld(true);
        frame();
        frame();  // held on: still one press
        engine::padKey(key).setHeld(false);
        frame();
    }

    engine::Object* hudCanvas = nullptr;
    engine::Object* nextButton = nullptr;
    engine::Object* card = nullptr;
    std::vector<std::string> pressed;
};

TEST(KeyButton, StartPausesAndResumesAndConfirmPressesTheUncoveredMainButton) {
    PadButtons f;
    f.tapKey(engine::PadKey::Confirm);
    EXPECT_EQ(f.pressed, std::vector<std::string>{"next"});
    f.tapKey(engine::PadKey::Pause);
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"next", "pause"}))
        << "one press pauses; the card's resume button waits for the next";
    ASSERT_TRUE(f.card->activeSelf());
    f.tapKey(engine::PadKey::Confirm);
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"next", "pause", "resume"}))
        << "the card covers NEXT: Confirm presses the card's own button";
    // The card is closed at this point, so the first tap pauses and opens it, and the second
    // reaches the card's resume button and closes it.
    f.tapKey(engine::PadKey::Pause);
    f.tapKey(engine::PadKey::Pause);
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"next", "pause", "resume", "pause", "resume"}));
}

// MILK is held, not clicked: Enter holds it while the key is down and nothing covers it.
TEST(KeyButton, ConfirmHoldsAHoldButtonUntilTheKeyComesUpOrTheButtonIsCovered) {
    PadButtons f;
    engine::Object& milk = f.panel(*f.hudCanvas, "Milk", {1000, 300, 150, 150});
    // No key is set here, yet the test drives the button with Confirm, so it relies on that being
    // the default.
    milk.addComponent<engine::KeyButton>();
    auto& hold = milk.addComponent<engine::HoldButton>();
    engine::Object& next = *f.nextButton;
    // NEXT answers Confirm as well, so it is hidden while the hold button is tested alone.
    next.setActive(false);
    engine::BackKey& confirm = engine::padKey(engine::PadKey::Confirm);

    confirm.setHeld(true);
    f.frame();
    f.frame();
    EXPECT_TRUE(hold.isPressed()) << "held on over frames";
    confirm.setHeld(false);
    f.frame();
    EXPECT_FALSE(hold.isPressed());

    confirm.setHeld(true);
    f.frame();
    ASSERT_TRUE(hold.isPressed());
    f.card->setActive(true);
    f.frame();
    EXPECT_FALSE(hold.isPressed()) << "a card over it lets go";
    // The key has been down all along. Uncovering the button must not count as a press, or a hold
    // would resume without the player asking for it.
    f.card->setActive(false);
    f.frame();
    EXPECT_FALSE(hold.isPressed()) << "the same press does not take it up again";
    confirm.setHeld(false);
    f.frame();

    confirm.setHeld(true);
    f.frame();
    ASSERT_TRUE(hold.isPressed());
    // No frame runs before the check: disabling the component has to let go at once, since it may
    // get no later update in which to do so.
    milk.getComponent<engine::KeyButton>()->setEnabled(false);
    EXPECT_FALSE(hold.isPressed()) << "the key's hold goes with the key's component";
    milk.getComponent<engine::KeyButton>()->setEnabled(true);
    confirm.setHeld(false);
    f.frame();

    // Both buttons now answer Confirm and neither is covered, so the press has to pass over the
    // hold button that is not interactable and click NEXT.
    next.setActive(true);
    hold.setInteractable(false);
    f.tapKey(engine::PadKey::Confirm);
    EXPECT_FALSE(hold.isPressed());
    EXPECT_EQ(f.pressed, std::vector<std::string>{"next"})
        << "a hold button that cannot be pressed leaves the press to the others";
}

}  // namespace
