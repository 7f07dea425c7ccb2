/*
 * Builds a whole scene from JSON text, clicks the one button in it, and checks what the click did.
 * The text carries the field values, the object paths and the click list, so the handlers are
 * wired by the loader and not by C++ code. The test finishes the load, stops on a content error,
 * activates the scene, runs a frame and clicks. Results are read off the objects, the saved
 * control setting and the captured error log, because the click itself returns nothing to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "activities/AnimHandler.hpp"
#include "activities/FadeHandler.hpp"
#include "activities/TimeHandler.hpp"
#include "core/StaticVariables.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/ui/button.hpp"

namespace ui_test {
namespace {

// Every field of the HUD, sound, loading, cut-scene, fade and countdown components, and their
// operations bound from a click list, as an author writes them.
const char* kScene = R"({
  "objects": [
    { "name": "HUD", "components": [ {
        "type": "UIHandler",
        "HUDCanvas": "@HUD/Canvas", "ObjectivePanel": "@HUD/Objective", "HelpDialog": "@HUD/Help",
        "PausePanel": "@HUD/Pause", "CompletePanel": "@HUD/Complete", "FailPanel": "@HUD/Fail",
        "TimeText": "@HUD/Labels:Text", "CashText": "@HUD/Labels:Text",
        "HelpText": "@HUD/Labels:Text", "ObjectiveText": "@HUD/Labels:Text",
        "RewardText": "@HUD/Labels:Text", "RunBtn": "@HUD/Run", "MilkBtn": "@HUD/Milk:HoldButton",
        "HitAxeBtn": "@HUD/Axe", "FarmingFill": "@HUD/Fill:Image", "FarmingText": "@HUD/Labels:Text",
        "MilkFill": "@HUD/Fill:Image", "MilkText": "@HUD/Labels:Text", "TaskFade": "@HUD/TaskFade",
        "GameStartFade": "@HUD/GameStartFade" } ],
      "children": [
        { "name": "Canvas" }, { "name": "Objective", "active": false },
        { "name": "Help", "active": false }, { "name": "Pause", "active": false },
        { "name": "Complete", "active": false }, { "name": "Fail", "active": false },
        { "name": "Labels", "components": [ { "type": "Text" }, { "type": "Typer" } ] },
        { "name": "Run", "components": [ { "type": "Image" } ] },
        { "name": "Milk", "components": [ { "type": "HoldButton" } ] },
        { "name": "Axe", "active": false },
        { "name": "Fill", "components": [ { "type": "Image" } ] },
        { "name": "TaskFade", "active": false }, { "name": "GameStartFade", "active": false }
      ] },
    { "name": "Sound", "components": [
        { "type": "SoundHandler", "MainMusic": null, "Gameplay": null, "ButtonClick": null,
          "Coin": null, "Batch": null, "Milk": null, "Axe": null, "LevelComplete": null,
          "LevelFail": null, "MainSource": "@Sound:AudioSource", "ClipSource": "@Sound:AudioSource" },
        { "type": "AudioSource" } ] },
    { "name": "Loading", "components": [
        { "type": "LoadingHandler", "LoadingScreen": "@Loading/Panel", "Fill": "@Loading/Panel/Bar:Slider" } ],
      "children": [ { "name": "Panel", "active": false, "children": [
        { "name": "Bar", "components": [ { "type": "Slider" }, { "type": "Animator" } ] } ] } ] },
    { "name": "Activities", "components": [
        { "type": "AnimHandler" },
        { "type": "FadeHandler", "GameStartEvents": [], "TaskEvents": [], "AnimEvents": [],
          "CompleteEvents": [], "FailEvents": [], "RespawnEvents": [] },
        { "type": "TimeHandler", "OnTimeFinish": { "Name": "out of time", "Time": 0 } } ] },
    { "name": "Cutscene", "components": [
        { "type": "Anim", "Enabled": true, "ParentObject": "@Cutscene/Content",
          "EnabledTasks": [ { "Name": "step", "Time": 1 } ], "OnDisabledTasks": [],
          "OnSkipTasks": [ { "Name": "skip", "Time": 0 } ] } ],
      "children": [ { "name": "Content", "active": false } ] },
    { "name": "Button", "components": [ { "type": "Button", "onClick": [
        { "target": "@Activities:FadeHandler", "call": "ShowFade", "arg": 3 },
        { "target": "@Activities:FadeHandler", "call": "DoFadeWork" },
        { "target": "@Activities:AnimHandler", "call": "StartAnim", "arg": "@Cutscene:Anim" },
        { "target": "@Activities:AnimHandler", "call": "DoAnimWork" },
        { "target": "@Activities:AnimHandler", "call": "SkipAnim" },
        { "target": "@Activities:TimeHandler", "call": "ToggleTime", "arg": false },
        { "target": "@Sound:SoundHandler", "call": "PlayMusic", "arg": 1 },
        { "target": "@Sound:SoundHandler", "call": "PlayAudio", "arg": 2 },
        { "target": "@Loading:LoadingHandler", "call": "ShowLoading", "arg": "Gameplay" },
        { "target": "@HUD:UIHandler", "call": "ResetRun", "arg": true },
        { "target": "@HUD:UIHandler", "call": "ChangeControl", "arg": 1 }
      ] } ] }
  ]
})";

TEST(HudSceneFile, EveryFieldAndOperationCanBeAuthored) {
    ScreenFixture screen;
    // The load is handed a pointer to these assets, so they are declared before it and outlive it.
    engine::Assets assets(screen.content.path());
    // The scene's content is the text in kScene, passed with the fromText flag set; the file name
    // is there beside it as a label for the content.
    engine::SceneLoad load(screen.world, &assets,
                           {"Hud", -1, {}, "hud.scene.json", kScene, /*fromText=*/true});
    // Runs the load to its end in one call, so that no frames have to be stepped before the errors
    // are read.
    load.finish();
    // The errors are turned into strings and compared as a list, so a failure prints each message
    // in full and not just a count.
    std::vector<std::string> errors;
    for (const engine::ContentError& e : load.errors())
        errors.push_back(e.format());
    // This is an ASSERT because the lines below dereference the loaded scene and the objects in
    // it, which mean nothing after a failed load.
    ASSERT_EQ(errors, std::vector<std::string>{});
    // The scene is still reached through the load object after the release, so that object has to
    // stay in scope until the end of the test.
    load.release();
    screen.world.activateScene(*load.scene());
    screen.frames(1);

    // The sound and loading handlers have moved to the scene that survives loads.
    std::vector<engine::Object*> roots = load.scene()->roots();
    // A path is looked up only among the roots it is given. Adding the persistent roots lets one
    // lookup find both "Loading/Panel", which has moved, and "HUD/Run", which has not.
    for (engine::Object* root : screen.world.persistentScene().roots())
        roots.push_back(root);
    // Puts the reason from the failed lookup into the test output together with the path, so a
    // mistyped path can be told from an object that was not created.
    auto find = [&](const char* path) {
        std::string why;
        engine::Object* found = engine::findByPath(path, roots, nullptr, why);
        EXPECT_NE(found, nullptr) << path << ": " << why;
        return found;
    };
    // One click runs the eleven entries of the onClick list. The arguments cover the kinds an
    // author can write: a number, a boolean, a text, a component reference and none at all.
    find("Button")->getComponent<engine::Button>()->click();
    // These three objects are authored with "active": false, so finding them active shows that
    // they were switched on after the load.
    EXPECT_TRUE(find("HUD/TaskFade")->activeSelf());
    EXPECT_TRUE(find("Cutscene/Content")->activeSelf());
    EXPECT_TRUE(find("Loading/Panel")->activeSelf());
    // The scene gives the Run image no colour of its own, so this half grey was set by code and
    // not read from the text.
    EXPECT_EQ(find("HUD/Run")->getComponent<engine::Image>()->color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // The 1 is the argument of ChangeControl, the last entry in the click list, so this also shows
    // that the list was run to its end.
    EXPECT_EQ(StaticVariables::Control(), 1);
    // The clips are authored null: the two sounds are skipped, each with its line, and every
    // action after them still ran.
    EXPECT_EQ(screen.log.errors,
              (std::vector<std::string>{"SoundHandler: MainMusic has no clip; the music is skipped",
                                        "SoundHandler: Coin has no clip; the sound is skipped"}));
}

}  // namespace
}  // namespace ui_test
