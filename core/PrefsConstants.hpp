#pragma once

// Scene names and preference keys. Every value equals its constant's name, so a key seen in the
// store reads back to the constant that wrote it.
class PrefsConstants {
public:
    PrefsConstants() = delete;

    // Scenes.
    static constexpr const char* Splash = "Splash";
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* LevelSelection = "LevelSelection";
    static constexpr const char* CharacterSelection = "CharacterSelection";
    static constexpr const char* VehicleSelection = "VehicleSelection";
    static constexpr const char* Gameplay = "Gameplay";

    // Preference keys. PlayerUnlocked and VehicleUnlocked are prefixes: the index follows them.
    static constexpr const char* FirstTime = "FirstTime";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* SelectedLevel = "SelectedLevel";
    static constexpr const char* UnlockedLevels = "UnlockedLevels";
    static constexpr const char* Music = "Music";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Sensitivity = "Sensitivity";
    static constexpr const char* Quality = "Quality";
    static constexpr const char* Control = "Control";
    static constexpr const char* CurrentPlayer = "CurrentPlayer";
    static constexpr const char* PlayerUnlocked = "PlayerUnlocked";
    static constexpr const char* CurrentVehicle = "CurrentVehicle";
    static constexpr const char* VehicleUnlocked = "VehicleUnlocked";
};
