/*
 * Brings the gameplay scene up and applies the player's saved choices. The manager registers
 * itself in awake, start launches a routine for time scale, music and the banner ad, and update
 * turns the sky. StartGame is a separate step that content can call as an action: it sets the
 * vehicle input, applies the saved settings, dresses the rigs and the tractor, and then starts the
 * level. Saved indices go through fittedIndex before they are used on an authored list.
 */
#include "levelflow/GameManager.hpp"

#include <cstddef>
#include <string>

#include "ads/AdmobManager.hpp"
#include "core/RequireInstance.hpp"
#include "core/SavedSettings.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "levelflow/LineHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"
#include "ui/SoundHandler.hpp"

namespace {

// A saved index must fit the authored list it indexes. One that does not (a damaged save, or
// content that shrank since) is used as 0 for this run, with an error line; the stored value
// is left alone. An empty list is left for the look-up itself to report.
int fittedIndex(int saved, std::size_t count, const char* preference, const char* list) {
    // With 4 entries, 0 to 3 pass unchanged, while -1 and 4 go on to the error line and become 0.
    if (count == 0 || (saved >= 0 && static_cast<std::size_t>(saved) < count))
        return saved;
    engine::log::error(std::string("preference \"") + preference + "\" holds " +
                       std::to_string(saved) + ", outside " + list + " (" + std::to_string(count) +
                       " entries); using 0");
    return 0;
}

}  // namespace

void GameManager::awake() {
    // A missing environment is reported, but the manager still registers: without it no event
    // list of the scene could play at all.
    engine::guarded("GameManager.env", [&] { env->setActive(true); });
    registerInstance(*this);
}

void GameManager::start() {
    startRoutine(startUp());
}

engine::Routine GameManager::startUp() {
    // Comes first because the wait below runs on scaled game time: at a scale of 0 it would not
    // end and the banner would not be shown.
    world().setTimeScale(1);
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayMusic(Music::Gameplay);
    requireInstance<AdmobManager>("AdmobManager").DestroyBanner();
    co_await engine::WaitForSeconds{0.5};
    // The ad manager is looked up again after the wait, so no reference to it is held while the
    // routine is suspended.
    requireInstance<AdmobManager>("AdmobManager").ShowBannerAd();
}

// The angle is speed times world time: at skyBoxMoveSpeed 1.5, 20 seconds of game time give a
// _Rotation of 30. Without a skybox nothing is set.
void GameManager::update() {
    // Absolute, not accumulated: the sky holds still at time scale 0 and goes on from there.
    if (const engine::Material* sky = world().renderSettings().skybox)
        sky->properties().setFloat("_Rotation",
                                   skyBoxMoveSpeed * static_cast<float>(world().time().time));
}

// The saved value is fitted to PlayerTypes alone. The look lists and PlayerTypesAvator are then
// read at the same index, which is why they must be at least as long.
int GameManager::savedCharacter() const {
    return fittedIndex(StaticVariables::CurrentPlayer(), PlayerTypes->size(), "CurrentPlayer",
                       "GameManager.PlayerTypes");
}

int GameManager::savedVehicle() const {
    return fittedIndex(StaticVariables::CurrentVehicle(), TractorTextures->size(), "CurrentVehicle",
                       "GameManager.TractorTextures");
}

// The result is a position within LevelOrder. That list belongs to the LevelHandler, so the caller
// passes in the instance it has found.
int GameManager::savedLevelPosition(const LevelHandler& levels) {
    return fittedIndex(StaticVariables::CurrentLevel(), levels.LevelOrder->size(), "SelectedLevel",
                       "LevelHandler.LevelOrder");
}

// Hides the looks of every character type on all the rigs, then shows the saved one, so a second
// call after a change of character does not leave the former look visible.
void GameManager::dressRigs() {
    if (PlayerTypes->empty())
        return;  // a scene without character looks has nothing to dress
    // PlayerTypes sets the bound, so extra entries in a longer look list keep whatever state they
    // have.
    for (std::size_t i = 0; i < PlayerTypes->size(); ++i) {
        const auto index = static_cast<long long>(i);
        (*PlayerTypes)[i]->setActive(false);
        engine::authoredAt(*TractorDrivers, index, "GameManager.TractorDrivers")->setActive(false);
        engine::authoredAt(*VehicleDrivers, index, "GameManager.VehicleDrivers")->setActive(false);
        engine::authoredAt(*HarvesterDrivers, index, "GameManager.HarvesterDrivers")
            ->setActive(false);
        engine::authoredAt(*Riders, index, "GameManager.Riders")->setActive(false);
    }
    // One index serves all five rigs: with c = 2, entry 2 of each look list is shown and each
    // rig's Animator takes entry 2 of PlayerTypesAvator.
    const int c = savedCharacter();
    const engine::Avatar* avatar =
        engine::authoredAt(*PlayerTypesAvator, c, "GameManager.PlayerTypesAvator").get();
    dressRig(*MainPlayer, *PlayerTypes, c, "GameManager.PlayerTypes", avatar);
    dressRig(*tractorPlayer, *TractorDrivers, c, "GameManager.TractorDrivers", avatar);
    dressRig(*vehicleDriver, *VehicleDrivers, c, "GameManager.VehicleDrivers", avatar);
    dressRig(*HarvesterDriver, *HarvesterDrivers, c, "GameManager.HarvesterDrivers", avatar);
    dressRig(*RiderDriver, *Riders, c, "GameManager.Riders", avatar);
}

void GameManager::dressRig(engine::Object& rig,
                           const std::vector<engine::Ref<engine::Object>>& looks, int character,
                           const char* listName, const engine::Avatar* avatar) {
    engine::authoredAt(looks, character, listName)->setActive(true);
    engine::Animator* animator = rig.getComponent<engine::Animator>();
    // The error leaves dressRigs and StartGame as well: rigs later in the order stay without a
    // look, the tractor is not dressed and no level starts.
    if (!animator)
        throw engine::AuthoringError("GameManager: rig " + rig.name() + " has no Animator");
    animator->setAvatar(avatar);
}

void GameManager::dressTractor() {
    // With no textures listed, the material keeps the texture it has and the saved vehicle is not
    // looked at.
    if (TractorTextures->empty())
        return;
    const int v = savedVehicle();
    const auto& texture = engine::authoredAt(*TractorTextures, v, "GameManager.TractorTextures");
    // The texture goes onto the shared material, so one call covers the tractor models that use
    // it.
    TractorMaterial->properties().setMainTexture(texture.get());
}

// The level starts last, so whatever StartLevel sets going finds the input mode, saved settings,
// rigs and tractor already prepared.
void GameManager::StartGame() {
    if (engine::VehicleSettings* vehicles = engine::VehicleSettings::Instance()) {
        vehicles->inputKind = engine::InputKind::Mobile;
        vehicles->setMobileInputMode(StaticVariables::Control());
    }
    applySavedSettings(world());
    dressRigs();
    dressTractor();
    // Without a LevelHandler the scene is still dressed, but no level starts and the saved
    // position is not checked.
    if (LevelHandler* levels = LevelHandler::Instance())
        levels->StartLevel(savedLevelPosition(*levels));
}

void GameManager::PlayAxeSound(float time) {
    startRoutine(axeSoundAfter(time));
}

engine::Routine GameManager::axeSoundAfter(float time) {
    co_await engine::WaitForSeconds{time};
    // Looked up only once the wait is over, so the sound is skipped if there is no SoundHandler at
    // that moment.
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Axe, false);
}

// PlayerController is not described here, since ChangeController sets it while the game runs.
void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("env", &GameManager::env);
    t.field("skyBoxMoveSpeed", &GameManager::skyBoxMoveSpeed);
    t.field("lineHandler", &GameManager::lineHandler);
    t.field("MainPlayer", &GameManager::MainPlayer);
    t.field("tractorPlayer", &GameManager::tractorPlayer);
    t.field("vehicleDriver", &GameManager::vehicleDriver);
    t.field("HarvesterDriver", &GameManager::HarvesterDriver);
    t.field("RiderDriver", &GameManager::RiderDriver);
    t.field("PlayerWalkController", &GameManager::PlayerWalkController);
    t.field("PlayerRunController", &GameManager::PlayerRunController);
    t.field("PlayerTypes", &GameManager::PlayerTypes);
    t.field("TractorDrivers", &GameManager::TractorDrivers);
    t.field("VehicleDrivers", &GameManager::VehicleDrivers);
    t.field("HarvesterDrivers", &GameManager::HarvesterDrivers);
    t.field("Riders", &GameManager::Riders);
    t.field("PlayerTypesAvator", &GameManager::PlayerTypesAvator);
    t.field("Vehicle", &GameManager::Vehicle);
    t.field("TractorMaterial", &GameManager::TractorMaterial);
    t.field("TractorTextures", &GameManager::TractorTextures);
    t.field("MainCamera", &GameManager::MainCamera);
    t.field("VehicleCamera", &GameManager::VehicleCamera);
    t.op<&GameManager::StartGame>("StartGame");
    t.op<&GameManager::LevelCompleteAnim>("LevelCompleteAnim");
    t.op<&GameManager::LevelComplete>("LevelComplete");
    t.op<&GameManager::LevelFailedAnim>("LevelFailedAnim");
    t.op<&GameManager::LevelFailed>("LevelFailed");
    t.op<&GameManager::PlayAxeSound>("PlayAxeSound");
    // Adds the control-mode operations, which are registered in GameManagerControl.cpp beside the
    // methods they name.
    describeControl(t);
}

static const engine::Registration<GameManager> registration("GameManager");
