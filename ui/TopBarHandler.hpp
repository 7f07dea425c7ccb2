#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/text.hpp"

// The strip shared by every screen: the coin box, short messages, the coin count-up and the
// countdown before an ad. It lives for the whole run and its routines run on it, so a message
// still closes and a count-up still ends after the scene that started them is gone.
class TopBarHandler : public engine::ComponentOf<TopBarHandler>,
                      public engine::Singleton<TopBarHandler> {
public:
    const char* typeName() const override { return "TopBarHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::Ref<engine::Object> CoinBox;
    engine::Ref<engine::Object> MessagePanel;
    engine::Ref<engine::Object> ShowingAdPanel;
    engine::Ref<engine::Object> TapContinuePanel;
    engine::Ref<engine::Object> BlackPanel;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> CoinsText;  // authored with a whole number: the count-up reads it
    engine::Ref<engine::Text> CountDownText;

    // Shows or hides the coin box; either way it shows the saved coin total.
    void ToggleBar(bool toggle);
    // Shows the message for 1.5 s of real time. A later message replaces the text but does not
    // put off the closing of an earlier one.
    void ShowMessage(const std::string& message);
    // Saves the gain at once, then counts the shown number up to the saved total on scaled
    // time with the coin sound looping, and ends on one last coin sound.
    void AddCoins(int coins);
    // Freezes game time and counts down in real seconds, then shows a black screen for a
    // moment and then the tap-to-continue panel; game time stays frozen until BacktoGame.
    void ShowAdCountDown(int count);
    void BacktoGame();
    void ShowStore();

    static void describe(engine::TypeBuilder<TopBarHandler>& t);

private:
    engine::Routine CloseMessage(float time);
    engine::Routine AddCoinsTimed(int coins);
    engine::Routine ShowAdCountDownTimed(int count);

    void showSavedTotal();
    static void playCoinSound(bool loop);
};
