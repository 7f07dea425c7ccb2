/*
 * Builds the content folder, scene objects and wiring that the UI tests run on. The member
 * initialisers in the header create the world, the scene and then the widgets, in declaration
 * order; the `HudFixture` constructor body runs after them and fills in the levels. Nothing is
 * activated until a test calls `load()`, which leaves room to add objects and saved values first.
 */
#include "UiFixture.hpp"

#include <unistd.h>
#include <fstream>
#include <utility>

#include "activities/Typer.hpp"
#include "core/StaticVariables.hpp"
#include "platform/ui/image.hpp"

namespace ui_test {

// Needs a running test, whose name goes into the path. The process id keeps parallel runs apart,
// but two folders alive at once in one test would share a path, and the first to go would delete
// it for both.
ContentFolder::ContentFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / ("farm-ui-" + std::to_string(getpid()) + "-" +
                                                     test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(dir_ / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scene manager, a later member, is given the folder.
    std::ofstream(dir_ / "build.json") << R"({"scenes": [
        {"name": "MainMenu", "file": "scenes/MainMenu.scene.json"},
        {"name": "LevelSelection", "file": "scenes/LevelSelection.scene.json"},
        {"name": "Gameplay", "file": "scenes/Gameplay.scene.json"}]})";
    for (const char* name : {"MainMenu", "LevelSelection", "Gameplay"})
        std::ofstream(dir_ / "scenes" / (std::string(name) + ".scene.json"))
            << R"({"objects": [{"name": ")" << name << R"("}]})";
}

ContentFolder::~ContentFolder() {
    // With an error code, a failed removal is ignored instead of thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

engine::Object& ScreenFixture::object(std::string name, bool active) {
    engine::Object& o = world.createObject(std::move(name), scene);
    o.setActive(active);
    return o;
}

engine::Object& ScreenFixture::child(engine::Object& parent, std::string name, bool active) {
    engine::Object& o = world.createObject(std::move(name), parent);
    o.setActive(active);
    return o;
}

std::string ScreenFixture::activeSceneName() const {
    const engine::Scene* active = scenes.activeScene();
    return active ? active->name() : "";
}

// Each initialiser uses members declared before it, so the order in the header has to stay.
LoadingRig::LoadingRig(ScreenFixture& screen)
    : root(screen.object("Loading")),
      handler(root.addComponent<LoadingHandler>()),
      panel(screen.child(root, "LoadingScreen", false)),
      bar(screen.child(panel, "Fill").addComponent<engine::Slider>()),
      barAnimation(bar.object().addComponent<engine::Animator>()) {
    handler.LoadingScreen = panel;
    handler.Fill = bar;
    barAnimation.setEnabled(false);
}

HudFixture::HudFixture(int levels) {
    manager.env = env;
    std::vector<LevelInfo> records;
    std::vector<int> order;
    for (int i = 0; i < levels; ++i) {
        LevelInfo level;
        level.Name = "Level " + std::to_string(i);
        level.ParentObject = object(level.Name, false);
        level.Objective = "OBJECTIVE " + std::to_string(i);
        // Three levels pay 10, 20 and 30; the coin sums in the tests rest on this formula.
        level.Reward = 10 * (i + 1);
        level.Instructions = {{"drive", "DRIVE TO THE FIELD"}, {"plough", "PLOUGH IT"}};
        records.push_back(std::move(level));
        // Position i holds level i, so tests can use one number for both.
        order.push_back(i);
    }
    levelHandler.Levels = std::move(records);
    levelHandler.LevelOrder = std::move(order);
}

void HudFixture::loadAndStartLevel() {
    // Runs a frame before the level starts, so start-up, which hides the HUD, is already over.
    load();
    levelHandler.StartLevel(StaticVariables::CurrentLevel());
}

TopBarHandler& HudFixture::addTopBar() {
    engine::Object& bar = object("TopBar");
    TopBarHandler& handler = bar.addComponent<TopBarHandler>();
    handler.CoinBox = child(bar, "CoinBox");
    // The text sits beside the coin box, not inside it, so hiding the box leaves it active.
    handler.CoinsText = child(bar, "CoinsText").addComponent<engine::Text>();
    return handler;
}

// Runs while members are still being initialised, so it may use only the base fixture and members
// declared before `hud`.
UIHandler& HudFixture::addHud() {
    // The widgets sit beside the canvas that start-up hides, so tests can use them at once.
    engine::Object& canvas = object("HUD");
    UIHandler& h = canvas.addComponent<UIHandler>();
    auto text = [&](const char* name) -> engine::Text& {
        return child(canvas, name).addComponent<engine::Text>();
    };
    h.HUDCanvas = child(canvas, "HUDCanvas");
    // Panels start hidden, so one found open was opened during the test.
    h.ObjectivePanel = child(canvas, "ObjectivePanel", false);
    h.HelpDialog = child(canvas, "HelpDialog", false);
    h.PausePanel = child(canvas, "PausePanel", false);
    h.CompletePanel = child(canvas, "CompletePanel", false);
    h.FailPanel = child(canvas, "FailPanel", false);
    h.TimeText = text("TimeText");
    h.CashText = text("CashText");
    h.HelpText = text("HelpText");
    h.ObjectiveText = text("ObjectiveText");
    h.ObjectiveText->object().addComponent<Typer>();
    h.RewardText = text("RewardText");
    h.RunBtn = child(canvas, "RunBtn");
    // Carries the tint that the run operations change.
    h.RunBtn->addComponent<engine::Image>();
    h.MilkBtn = child(canvas, "MilkBtn").addComponent<engine::HoldButton>();
    h.HitAxeBtn = child(canvas, "HitAxeBtn", false);
    h.FarmingFill = child(canvas, "FarmingFill").addComponent<engine::Image>();
    h.FarmingText = text("FarmingText");
    h.MilkFill = child(canvas, "MilkFill").addComponent<engine::Image>();
    h.MilkText = text("MilkText");
    h.TaskFade = child(canvas, "TaskFade", false);
    h.GameStartFade = child(canvas, "GameStartFade", false);
    return h;
}

}  // namespace ui_test
