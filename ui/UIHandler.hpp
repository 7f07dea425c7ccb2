#pragma once
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

// The gameplay HUD: the directory of widgets that the level flow and the activities write, and
// the operations behind its buttons and behind the levels' event lists. Every operation is
// called from the scene; the ones that leave the scene go through the loading screen, except
// LoadScene.
class UIHandler : public engine::ComponentOf<UIHandler>, public engine::Singleton<UIHandler> {
public:
    const char* typeName() const override { return "UIHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;
    // A level in play comes back from the player's absence (another app, another tab) on its
    // pause panel.
    void update() override;

    engine::Ref<engine::Object> HUDCanvas;  // hidden at start-up; the level's events show it
    engine::Ref<engine::Object> ObjectivePanel;
    engine::Ref<engine::Object> HelpDialog;
    engine::Ref<engine::Object> PausePanel;
    engine::Ref<engine::Object> CompletePanel;
    engine::Ref<engine::Object> FailPanel;
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::Text> CashText;
    engine::Ref<engine::Text> HelpText;
    engine::Ref<engine::Text> ObjectiveText;  // carries the Typer that types the objective
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Object> RunBtn;  // its image's tint shows whether the character runs
    engine::Ref<engine::HoldButton> MilkBtn;
    engine::Ref<engine::Object> HitAxeBtn;
    engine::Ref<engine::Image> FarmingFill;
    engine::Ref<engine::Text> FarmingText;
    engine::Ref<engine::Image> MilkFill;
    engine::Ref<engine::Text> MilkText;
    engine::Ref<engine::Object> TaskFade;       // every fade but the game start's
    engine::Ref<engine::Object> GameStartFade;  // the game start's fade

    void ShowObjective();
    // Shows entry `index` of the current level's instructions, closing and reopening the
    // dialog. An index outside them changes nothing and writes one error line.
    void ShowHelp(int index);
    // Shows the entry shown last again (entry 0 before any).
    void ShowHelpDialog();
    // Music paused, pause panel and coin box shown, an interstitial asked for. Game time goes
    // on behind the panel.
    void Pause();
    void Resume();
    void Replay();
    void Home();
    // On to the next level position, or back to level selection after a level that was
    // opened with an ad.
    void Next();
    // Twice the level's reward for a watched ad.
    void DoubleReward();
    // The next level, with this one's reward and unlock, for a watched ad.
    void SkipLevel();
    // The vehicle's on-screen control: 0 buttons, 1 tilt, 2 steering wheel, 3 joystick.
    void ChangeControl(int control);
    // Loads the scene that Replay or Home last chose ("MainMenu" before either), at once.
    void LoadScene();
    void ToggleRun();
    // The run button's tint only; the character keeps its movement set.
    void ResetRun(bool toggle);
    // Lifts a stuck vehicle up and ahead, with its physics off for half a second.
    void RespawnVehicle();

    static void describe(engine::TypeBuilder<UIHandler>& t);

private:
    friend struct UIHandlerAccess;  // tests play the rewarded ad's success actions

    // The success actions handed to the rewarded ad.
    void DoubleRwd();
    void SkippingLevel();
    engine::Routine Respawning();

    void advanceSelectedLevel();
    void tintRunButton(bool running);
    void stopMusic() const;
    static void showLoading(const std::string& scene);
    static void toggleTopBar(bool toggle);
    bool levelInPlay() const;
    // Pause without the interstitial.
    void holdLevel();

    int helpIndex = 0;
    std::uint64_t absencesSeen = 0;
    std::string sceneToLoad = "MainMenu";
    bool isRunning = false;
};
