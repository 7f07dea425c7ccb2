/*
 * Builds what the selection screen tests run on: a temporary content folder with three bare
 * scenes, the widgets, and two screens of three entries each. The screen constructors give the
 * handler its entries, bars and buttons before a test calls load(), so start-up finds them in
 * place. Entry i takes row i of stats and kPrices[i], and column k of that row belongs to bars[k],
 * which lets one set of expected fills serve both screens.
 */
#include "SelectionFixture.hpp"

#include <unistd.h>
#include <fstream>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace menus_test {

SceneFolder::SceneFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Needs a running test, because current_test_info() is null outside one. The process id, suite
    // and test name keep parallel runs apart, while two screens within one test share the folder
    // and write the same content to it.
    dir_ =
        std::filesystem::temp_directory_path() / ("farm-menus-" + std::to_string(getpid()) + "-" +
                                                  test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(dir_ / "scenes");
    const char* names[] = {"CharacterSelection", "VehicleSelection", "LevelSelection"};
    std::ofstream build(dir_ / "build.json");
    build << R"({"scenes": [)";
    for (const char* name : names) {
        // Comparing pointers is enough to spot the first name, so commas fall between the entries
        // and none leads the list.
        build << (name == names[0] ? "" : ",") << R"({"name": ")" << name
              << R"(", "file": "scenes/)" << name << R"(.scene.json"})";
        std::ofstream(dir_ / "scenes" / (std::string(name) + ".scene.json"))
            << R"({"objects": [{"name": ")" << name << R"("}]})";
    }
    build << "]}";
}

SceneFolder::~SceneFolder() {
    // Without the error_code a failed removal would throw out of a destructor and end the whole
    // test program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

SelectionWidgets::SelectionWidgets(MenuScreen& screen, engine::Object& root)
    : prev(screen.child(root, "Prev")),
      next(screen.child(root, "Next")),
      select(screen.child(root, "Select")),
      buy(screen.child(root, "Buy")),
      price(screen.child(root, "Price")),
      priceText(screen.child(price, "Label").addComponent<engine::Text>()) {
    for (const char* name : {"Bar 0", "Bar 1", "Bar 2", "Bar 3"}) {
        engine::Image& bar = screen.child(root, name).addComponent<engine::Image>();
        bar.setFillAmount(0.5f);  // as authored: the screen must set it
        bars.push_back(&bar);
    }
}

std::vector<float> SelectionWidgets::fills() const {
    std::vector<float> out;
    for (const engine::Image* bar : bars)
        out.push_back(bar->fillAmount());
    return out;
}

std::string SelectionScreen::activeSceneName() const {
    const engine::Scene* active = scenes.activeScene();
    return active ? active->name() : "";
}

CharacterScreen::CharacterScreen(Managers with) : SelectionScreen(with) {
    const float stats[3][4] = {{10, 20, 30, 40}, {50, 60, 70, 80}, {100, 90, 0, 25}};
    std::vector<Character> characters;
    for (int i = 0; i < 3; ++i) {
        // Model 0 alone starts active, so a test sees a change as soon as another entry is shown.
        engine::Object& model = child(root, ("Model " + std::to_string(i)).c_str(), i == 0);
        models.push_back(&model);
        Character c;
        c.Name = "Farmer " + std::to_string(i);
        c.Speed = stats[i][0];
        c.Strength = stats[i][1];
        c.Agility = stats[i][2];
        c.Health = stats[i][3];
        c.Price = kPrices[i];
        c.Model = model;
        c.avatar = &avatars[i];
        characters.push_back(c);
    }
    handler.Characters = std::move(characters);
    handler.animator = preview;
    handler.SpeedBar = *widgets.bars[0];
    handler.StrengthBar = *widgets.bars[1];
    handler.AgilityBar = *widgets.bars[2];
    handler.HealthBar = *widgets.bars[3];
    widgets.wireButtons(handler);
}

VehicleScreen::VehicleScreen(Managers with) : SelectionScreen(with) {
    const float stats[3][4] = {{10, 20, 30, 40}, {50, 60, 70, 80}, {100, 90, 0, 25}};
    std::vector<Vehicle> tractors;
    for (int i = 0; i < 3; ++i) {
        Vehicle v;
        v.Name = "Tractor " + std::to_string(i);
        v.VehicleTexture = &textures[i];
        v.HorsePower = stats[i][0];
        v.Engine = stats[i][1];
        v.Speed = stats[i][2];
        v.Steering = stats[i][3];
        v.Price = kPrices[i];
        // Tractors 0 and 2 keep the default Model, so the cab must go down again when the screen
        // leaves tractor 1.
        if (i == 1)
            v.Model = cab;
        tractors.push_back(v);
    }
    handler.Tractors = std::move(tractors);
    handler.VehicleMaterial = &material;
    handler.HorsePowerBar = *widgets.bars[0];
    handler.EngineBar = *widgets.bars[1];
    handler.SpeedBar = *widgets.bars[2];
    handler.SteeringBar = *widgets.bars[3];
    widgets.wireButtons(handler);
}

}  // namespace menus_test
