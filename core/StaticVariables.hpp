#pragma once

// Typed access to the saved progress and settings. Nothing is cached: every read asks the
// preference store and every write goes to it at once. Setters store what they are given;
// keeping values in range is the caller's business.
//
// Each property is a pair of overloads: `TotalCoins()` reads, `TotalCoins(value)` writes.
class StaticVariables {
public:
    StaticVariables() = delete;

    // True until the first level is started; stored inverted ("FirstTime" is 1 once played).
    static bool IsFirstTime();
    static void IsFirstTime(bool value);

    static int TotalCoins();
    static void TotalCoins(int value);

    // The selected level position: an index into the level order, not into the level records.
    static int CurrentLevel();
    static void CurrentLevel(int value);

    // How many level positions, counted from 0, are unlocked.
    static int UnlockedLevels();
    static void UnlockedLevels(int value);

    static float Music();
    static void Music(float value);
    static float Sound();
    static void Sound(float value);
    static float Sensitivity();
    static void Sensitivity(float value);
    static int Quality();
    static void Quality(int value);

    // The vehicle package's mobile input mode: 0 buttons, 1 tilt, 2 steering wheel, 3 joystick.
    static int Control();
    static void Control(int value);

    static int CurrentPlayer();
    static void CurrentPlayer(int value);
    static int CurrentVehicle();
    static void CurrentVehicle(int value);

    // Ownership is never revoked, so there is only a way to grant it.
    static void UnlockPlayer(int index);
    static bool PlayerUnlocked(int index);
    static void UnlockVehicle(int index);
    static bool VehicleUnlocked(int index);
};
