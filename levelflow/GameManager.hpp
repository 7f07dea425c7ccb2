#pragma once
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"

class Controller;
class LevelHandler;
class LineHandler;

// The gameplay scene's coordinator: prepares the scene, dresses the rigs and the tractor for
// the player's choices, starts the selected level, ends it in completion or failure, turns the
// sky, and hosts every event list of the scene.
class GameManager : public engine::ComponentOf<GameManager>, public engine::Singleton<GameManager> {
public:
    const char* typeName() const override { return "GameManager"; }

    engine::Ref<engine::Object> env;
    float skyBoxMoveSpeed = 0;             // sky rotation units per second of scaled game time
    engine::Ref<LineHandler> lineHandler;  // the route line

    // The rigs, and per character type that character's look on each of them. The look lists
    // are parallel to PlayerTypes and at least as long.
    engine::Ref<engine::Object> MainPlayer;
    engine::Ref<engine::Object> tractorPlayer;
    engine::Ref<engine::Object> vehicleDriver;
    engine::Ref<engine::Object> HarvesterDriver;
    engine::Ref<engine::Object> RiderDriver;
    engine::AssetRef<engine::AnimatorController> PlayerWalkController;
    engine::AssetRef<engine::AnimatorController> PlayerRunController;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> PlayerTypes;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> TractorDrivers;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> VehicleDrivers;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> HarvesterDrivers;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> Riders;
    // Per character type, the skeleton description that all five rigs take.
    engine::Authored<std::vector<engine::AssetRef<engine::Avatar>>> PlayerTypesAvator;

    engine::Ref<engine::Object> Vehicle;
    engine::AssetRef<engine::Material> TractorMaterial;  // shared by the tractor models
    engine::Authored<std::vector<engine::AssetRef<engine::Texture>>> TractorTextures;
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> VehicleCamera;
    engine::Ref<Controller> PlayerController;  // the mode last switched to; none at first

    // Applies the saved character, vehicle and control mode, then starts the selected level.
    void StartGame();
    // Through the level's cut-scene when it has an enabled one, otherwise at once.
    void LevelCompleteAnim();
    void LevelFailedAnim();
    // Pays the reward (twice while levels remain locked, and then unlocks one more position),
    // shows the completion panel. Every call pays again.
    void LevelComplete();
    // Shows the failure panel; nothing stored changes.
    void LevelFailed();
    // The axe sound after `time` seconds of scaled game time; calls do not cancel each other.
    void PlayAxeSound(float time);

    // Control switching, placement and the vehicle camera (GameManagerControl.cpp).
    // The active object tagged "Player", else the active one tagged "Animal", else none.
    engine::Object* CurrentPlayer() const;
    // Remembers the mode and plays its activation list, again if it is the current one.
    void ChangeController(Controller& controller);
    // The walker onto the marker, with the walking camera turned to look the way it faces.
    void SetPlayerPosition(engine::Object& marker);
    void SetVehiclePosition(engine::Object& marker);
    void SetVehicleCameraDistance(float distance);
    void SetVehicleCameraHeight(float height);
    // The route line at the height of the road.
    void LineRenderPos();

    // The event player. The routine plays its own copy of the list, so a list started by an
    // object that is then destroyed, or a one-record list built on the spot, plays to the end.
    // Creating it does not run it: hand it to a component's startRoutine (normally this
    // manager's), which runs it up to its first wait.
    static engine::Routine InvokeEventsTimed(GameplayEvents events);
    // Plays the list on this manager: it ends early only if this object goes inactive.
    void InvokeEvents(const GameplayEvents& events);

    void awake() override;
    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<GameManager>& t);

private:
    static void describeControl(engine::TypeBuilder<GameManager>& t);
    engine::Routine startUp();
    static engine::Routine axeSoundAfter(float time);
    void dressRigs();
    static void dressRig(engine::Object& rig, const std::vector<engine::Ref<engine::Object>>& looks,
                         int character, const char* listName, const engine::Avatar* avatar);
    void dressTractor();
    int savedCharacter() const;
    int savedVehicle() const;
    static int savedLevelPosition(const LevelHandler& levels);
};
