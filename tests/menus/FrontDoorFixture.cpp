/*
 * Builds what the front-door tests run on: a temporary content folder with a build list and small
 * scene files, and a screen with the managers a test asks for. The folder is written when the
 * fixture is constructed and deleted with it, so the scene manager has files to read for the whole
 * test. Panels that the handlers control start hidden, so a test can tell when one has been
 * opened.
 */
#include "FrontDoorFixture.hpp"

#include <unistd.h>

#include <fstream>

#include "platform/anim/animator.hpp"
#include "platform/ui/slider.hpp"

namespace frontdoor_test {

ContentFolder::ContentFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests running in parallel out of each other's
    // folders. GoogleTest has a current test only while one is running, so this can't be
    // constructed outside a test.
    dir_ = std::filesystem::temp_directory_path() /
           ("farm-frontdoor-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" +
            test->name());
    std::filesystem::create_directories(dir_ / "scenes");
    std::string list;
    for (const char* name : {"Splash", "Title", "MainMenu", "CharacterSelection",
                             "VehicleSelection", "LevelSelection", "Gameplay"}) {
        // The comma goes before each entry except the first, which keeps the list valid JSON.
        list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + name +
                R"(", "file": "scenes/)" + name + R"(.scene.json"})";
        write(std::string("scenes/") + name + ".scene.json",
              R"({"objects": [{"name": ")" + std::string(name) + R"("}]})");
    }
    write("build.json", R"({"scenes": [)" + list + "]}");
}

ContentFolder::~ContentFolder() {
    // The overload taking an error code doesn't throw on a file system error, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void ContentFolder::write(const std::string& file, const std::string& text) const {
    // Opening the stream truncates the file, so a test's own text replaces the default scene.
    std::ofstream(dir_ / file) << text;
}

StoreRig::StoreRig(engine::Object& on) : handler(on.addComponent<StoreHandler>()) {
    engine::Object& panel = on.world().createObject("StoreParent", on);
    panel.setActive(false);
    handler.StoreParent = panel;
}

LoadingRig::LoadingRig(engine::Object& on)
    : handler(on.addComponent<LoadingHandler>()),
      panel(on.world().createObject("LoadingScreen", on)) {
    panel.setActive(false);
    engine::Object& bar = on.world().createObject("Fill", panel);
    handler.LoadingScreen = panel;
    handler.Fill = bar.addComponent<engine::Slider>();
    // The animator starts disabled, so finding it enabled later means that something switched it
    // on.
    bar.addComponent<engine::Animator>().setEnabled(false);
}

// A manager that isn't asked for leaves its pointer null or its optional empty, so a test must not
// use it.
Screen::Screen(Managers with, const char* sceneName) : scene(world.createScene(sceneName)) {
    if (with.ads)
        ads = &object("Ads").addComponent<AdmobManager>();
    if (with.topBar)
        topBar.emplace(object("TopBar"));
    if (with.store)
        store.emplace(object("Store"));
    if (with.loading)
        loading.emplace(object("Loading"));
    if (with.sound)
        sound.emplace(object("Sound"));
}

engine::Object& Screen::object(const std::string& name, bool active) {
    engine::Object& o = world.createObject(name, scene);
    o.setActive(active);
    return o;
}

engine::Object& Screen::child(engine::Object& parent, const std::string& name, bool active) {
    engine::Object& o = world.createObject(name, parent);
    o.setActive(active);
    return o;
}

std::string Screen::activeSceneName() const {
    const engine::Scene* active = scenes.activeScene();
    return active ? active->name() : "";
}

}  // namespace frontdoor_test
