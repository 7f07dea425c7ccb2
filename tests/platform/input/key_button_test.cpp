#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/key_button.hpp"
#include "platform/input/pad_keys.hpp"
#include "platform/ui/button.hpp"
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
        t.op<&PauseSwitch::Pause>("Pause");
        t.op<&PauseSwitch::Resume>("Resume");
        t.op<&PauseSwitch::Next>("Next");
    }

    engine::Object* card = nullptr;
    std::vector<std::string>* pressed = nullptr;

private:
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
        resetKeys();
        engine::Object& hud = canvas("Hud");
        PauseSwitch& pauses = hud.addComponent<PauseSwitch>();
        pauses.pressed = &pressed;
        engine::Button& pause = button(hud, "Pause", {20, 600, 100, 100}, {engine::PadKey::Pause});
        engine::Button& next = button(hud, "Next", {500, 300, 200, 100}, {engine::PadKey::Confirm});
        engine::Object& cardCanvas = canvas("CardCanvas", 10);
        card = &panel(cardCanvas, "Card", {0, 0, 1280, 720});
        engine::Button& resume = button(*card, "Resume", {500, 300, 200, 100},
                                        {engine::PadKey::Confirm, engine::PadKey::Pause});
        card->setActive(false);
        pauses.card = card;
        pause.onClick = engine::ActionList({testing_support::bindAction(pauses, "Pause")});
        next.onClick = engine::ActionList({testing_support::bindAction(pauses, "Next")});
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
        for (engine::PadKey key : keys)
            o.addComponent<engine::KeyButton>().key = key;
        return o.addComponent<engine::Button>();
    }
    void tapKey(engine::PadKey key) {
        engine::padKey(key).setHeld(true);
        frame();
        frame();  // held on: still one press
        engine::padKey(key).setHeld(false);
        frame();
    }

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
    f.tapKey(engine::PadKey::Pause);
    f.tapKey(engine::PadKey::Pause);
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"next", "pause", "resume", "pause", "resume"}));
}

}  // namespace
