/*
 * Maps each saved property to one preference key and a default for when nothing is stored. Getters
 * and setters go straight to engine::Prefs, so two reads in a row can differ if something wrote in
 * between. The defaults describe a fresh install and are repeated as fallback text in the save
 * check, so the two must change together.
 */
#include "core/StaticVariables.hpp"

#include <string>

#include "core/PrefsConstants.hpp"
#include "platform/prefs.hpp"

namespace {

// The prefix immediately followed by the index in decimal, e.g. "PlayerUnlocked12".
std::string indexedKey(const char* prefix, int index) {
    // Index 3 gives "PlayerUnlocked3". A negative index would give a key with a minus sign, which
    // the save check does not recognise as the game's own.
    return prefix + std::to_string(index);
}

}  // namespace

// The inversion lets a missing key, read as 0, mean a first run. Any stored value other than 0
// counts as played.
bool StaticVariables::IsFirstTime() {
    return engine::Prefs::getInt(PrefsConstants::FirstTime, 0) == 0;
}
void StaticVariables::IsFirstTime(bool value) {
    engine::Prefs::setInt(PrefsConstants::FirstTime, value ? 0 : 1);
}

int StaticVariables::TotalCoins() {
    return engine::Prefs::getInt(PrefsConstants::Coins, 0);
}
// Overwrites the balance. To change it by an amount use coins::addSaved, which stops at the limits
// of an int.
void StaticVariables::TotalCoins(int value) {
    engine::Prefs::setInt(PrefsConstants::Coins, value);
}

int StaticVariables::CurrentLevel() {
    return engine::Prefs::getInt(PrefsConstants::SelectedLevel, 0);
}
void StaticVariables::CurrentLevel(int value) {
    engine::Prefs::setInt(PrefsConstants::SelectedLevel, value);
}

// The default of 1 leaves position 0 open on a fresh install; a stored 3 opens positions 0, 1 and
// 2.
int StaticVariables::UnlockedLevels() {
    return engine::Prefs::getInt(PrefsConstants::UnlockedLevels, 1);
}
void StaticVariables::UnlockedLevels(int value) {
    engine::Prefs::setInt(PrefsConstants::UnlockedLevels, value);
}

// Full volume by default. The stored number comes back unchecked, so pass it through
// playableVolume before using it.
float StaticVariables::Music() {
    return engine::Prefs::getFloat(PrefsConstants::Music, 1.0f);
}
void StaticVariables::Music(float value) {
    engine::Prefs::setFloat(PrefsConstants::Music, value);
}

float StaticVariables::Sound() {
    return engine::Prefs::getFloat(PrefsConstants::Sound, 1.0f);
}
void StaticVariables::Sound(float value) {
    engine::Prefs::setFloat(PrefsConstants::Sound, value);
}

// May return NaN if that was stored; usableSensitivity replaces it.
float StaticVariables::Sensitivity() {
    return engine::Prefs::getFloat(PrefsConstants::Sensitivity, 1.0f);
}
void StaticVariables::Sensitivity(float value) {
    engine::Prefs::setFloat(PrefsConstants::Sensitivity, value);
}

// Returned as stored, so check it against 0..2 before casting it to a render quality, as
// applySavedSettings does.
int StaticVariables::Quality() {
    return engine::Prefs::getInt(PrefsConstants::Quality, 1);
}
void StaticVariables::Quality(int value) {
    engine::Prefs::setInt(PrefsConstants::Quality, value);
}

int StaticVariables::Control() {
    return engine::Prefs::getInt(PrefsConstants::Control, 0);
}
void StaticVariables::Control(int value) {
    engine::Prefs::setInt(PrefsConstants::Control, value);
}

int StaticVariables::CurrentPlayer() {
    return engine::Prefs::getInt(PrefsConstants::CurrentPlayer, 0);
}
void StaticVariables::CurrentPlayer(int value) {
    engine::Prefs::setInt(PrefsConstants::CurrentPlayer, value);
}

int StaticVariables::CurrentVehicle() {
    return engine::Prefs::getInt(PrefsConstants::CurrentVehicle, 0);
}
void StaticVariables::CurrentVehicle(int value) {
    engine::Prefs::setInt(PrefsConstants::CurrentVehicle, value);
}

// Granting the same index twice just stores 1 again.
void StaticVariables::UnlockPlayer(int index) {
    engine::Prefs::setInt(indexedKey(PrefsConstants::PlayerUnlocked, index), 1);
}
// With a default of 0, even character 0 is not owned until it has been unlocked.
bool StaticVariables::PlayerUnlocked(int index) {
    return engine::Prefs::getInt(indexedKey(PrefsConstants::PlayerUnlocked, index), 0) == 1;
}

void StaticVariables::UnlockVehicle(int index) {
    engine::Prefs::setInt(indexedKey(PrefsConstants::VehicleUnlocked, index), 1);
}
// As with characters, only an exact 1 means owned, and vehicle 0 gets no special treatment.
bool StaticVariables::VehicleUnlocked(int index) {
    return engine::Prefs::getInt(indexedKey(PrefsConstants::VehicleUnlocked, index), 0) == 1;
}
