/*
 * Runs the HUD of a level: its start-up, the objective and help dialogs, and pausing and resuming.
 * update() compares the app's absence count with the one last seen and, if it changed while the
 * level was in play, holds the level just as Pause() does, but without the ad. The helpers at the
 * end, which the navigation methods also use, do nothing when the sound, loading or top-bar
 * singleton is absent. Level data and the ad manager are instead fetched through requireInstance.
 */
#include "ui/UIHandler.hpp"

#include "activities/Typer.hpp"
#include "ads/AdmobManager.hpp"
#include "core/RequireInstance.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "ui/LoadingHandler.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"

namespace {

const LevelInfo& currentLevel() {
    return requireInstance<LevelHandler>("LevelHandler").CurrentLevel();
}

}  // namespace

void UIHandler::start() {
    toggleTopBar(false);
    // The gameplay scene has finished loading.
    if (LoadingHandler* loading = LoadingHandler::Instance())
        loading->LoadingScreen->setActive(false);
    // While the canvas is hidden levelInPlay() is false, so an absence before the HUD is shown
    // does not open the pause panel.
    HUDCanvas->setActive(false);
    // Absences from before this scene count as seen. If the app already stands at 3, the first
    // update() finds 3 and does nothing.
    absencesSeen = world().app().absences();
}

void UIHandler::update() {
    const std::uint64_t absences = world().app().absences();
    // Compares counts, so two absences between updates, say 3 to 5, hold the level once.
    if (absences == absencesSeen)
        return;
    // Stored before the check below, so an absence during a pause or on a results panel is used up
    // and cannot pause the level later.
    absencesSeen = absences;
    // Back from another app, or from the phone turned upright: the level waits on its pause
    // panel, with no ad in the player's face on the way back.
    if (levelInPlay())
        holdLevel();
}

// The HUD is up and no panel covers the level.
bool UIHandler::levelInPlay() const {
    // An open pause panel counts as not in play, so a second absence during a pause does not hold
    // the level again.
    return HUDCanvas->activeInHierarchy() && !PausePanel->activeSelf() &&
           !CompletePanel->activeSelf() && !FailPanel->activeSelf();
}

void UIHandler::ShowObjective() {
    ObjectivePanel->setActive(true);
    Typer* typer = ObjectiveText->object().getComponent<Typer>();
    if (!typer)
        throw engine::AuthoringError("UIHandler.ObjectiveText: its object has no Typer");
    // The typing runs on the typer, not on the HUD.
    typer->TypeText(currentLevel().Objective);
}

// Inside this class HelpText is the label member, so the entry's type has to be written
// ::HelpText.
void UIHandler::ShowHelp(int index) {
    // Looked up first, so an index outside the instructions leaves the dialog as it was.
    const ::HelpText& entry =
        engine::authoredAt(currentLevel().Instructions, index, "CurrentLevel.Instructions");
    // Switched off first so that the dialog is activated anew even if it was already open, with
    // the new text in place by then.
    HelpDialog->setActive(false);
    // Kept only after the lookup succeeded, so ShowHelpDialog() reopens the last entry that was
    // really shown.
    helpIndex = index;
    HelpText->setText(entry.Description);
    HelpDialog->setActive(true);
}

void UIHandler::ShowHelpDialog() {
    ShowHelp(helpIndex);
}

// The level is held before the ad is requested, so the pause panel is already up whatever becomes
// of the ad.
void UIHandler::Pause() {
    holdLevel();
    requireInstance<AdmobManager>("AdmobManager").ShowInterstitial();
}

void UIHandler::holdLevel() {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PauseMusic();
    PausePanel->setActive(true);
    // Showing the bar also refreshes its coin total from the saved one.
    toggleTopBar(true);
}

void UIHandler::Resume() {
    // Set to 1 outright, not restored: a different scale in force before the pause does not come
    // back.
    world().setTimeScale(1);
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->ResumeMusic();
    PausePanel->setActive(false);
    toggleTopBar(false);
}

void UIHandler::stopMusic() const {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->StopMusic();
}

// Only hands the scene name to the loading panel. The loading handler keeps its own copy, separate
// from the sceneToLoad that LoadScene() of this class reads.
void UIHandler::showLoading(const std::string& scene) {
    if (LoadingHandler* loading = LoadingHandler::Instance())
        loading->ShowLoading(scene);
}

void UIHandler::toggleTopBar(bool toggle) {
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ToggleBar(toggle);
}

// DoubleRwd and SkippingLevel have no entry here: they run from the rewarded-ad callbacks that
// DoubleReward and SkipLevel pass on.
void UIHandler::describe(engine::TypeBuilder<UIHandler>& t) {
    t.field("HUDCanvas", &UIHandler::HUDCanvas);
    t.field("ObjectivePanel", &UIHandler::ObjectivePanel);
    t.field("HelpDialog", &UIHandler::HelpDialog);
    t.field("PausePanel", &UIHandler::PausePanel);
    t.field("CompletePanel", &UIHandler::CompletePanel);
    t.field("FailPanel", &UIHandler::FailPanel);
    t.field("TimeText", &UIHandler::TimeText);
    t.field("CashText", &UIHandler::CashText);
    t.field("HelpText", &UIHandler::HelpText);
    t.field("ObjectiveText", &UIHandler::ObjectiveText);
    t.field("RewardText", &UIHandler::RewardText);
    t.field("RunBtn", &UIHandler::RunBtn);
    t.field("MilkBtn", &UIHandler::MilkBtn);
    t.field("HitAxeBtn", &UIHandler::HitAxeBtn);
    t.field("FarmingFill", &UIHandler::FarmingFill);
    t.field("FarmingText", &UIHandler::FarmingText);
    t.field("MilkFill", &UIHandler::MilkFill);
    t.field("MilkText", &UIHandler::MilkText);
    t.field("TaskFade", &UIHandler::TaskFade);
    t.field("GameStartFade", &UIHandler::GameStartFade);
    t.op<&UIHandler::ShowObjective>("ShowObjective");
    t.op<&UIHandler::ShowHelp>("ShowHelp");
    t.op<&UIHandler::ShowHelpDialog>("ShowHelpDialog");
    t.op<&UIHandler::Pause>("Pause");
    t.op<&UIHandler::Resume>("Resume");
    t.op<&UIHandler::Replay>("Replay");
    t.op<&UIHandler::Home>("Home");
    t.op<&UIHandler::Next>("Next");
    t.op<&UIHandler::DoubleReward>("DoubleReward");
    t.op<&UIHandler::SkipLevel>("SkipLevel");
    t.op<&UIHandler::ChangeControl>("ChangeControl");
    t.op<&UIHandler::LoadScene>("LoadScene");
    t.op<&UIHandler::ToggleRun>("ToggleRun");
    t.op<&UIHandler::ResetRun>("ResetRun");
    t.op<&UIHandler::RespawnVehicle>("RespawnVehicle");
}

static const engine::Registration<UIHandler> registration("UIHandler");
