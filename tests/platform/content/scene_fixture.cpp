/*
 * Registers the test component, record, enum and asset type by name, and builds scenes from text
 * for the tests. Loaded::build runs a whole load at once and hands back its errors as lines;
 * object and component then search the built scene by path. They use the scene pointer without a
 * check, so they may be called only after a build that succeeded.
 */
#include "scene_fixture.hpp"

#include <stdexcept>

#include "platform/content/reference_path.hpp"

namespace content_test {

void Patch::describe(engine::TypeBuilder<Patch>& t) {
    t.field("Size", &Patch::Size)
        .field("Growth", &Patch::Growth)
        .field("Fenced", &Patch::Fenced)
        .field("Owner", &Patch::Owner)
        .field("Offset", &Patch::Offset)
        .field("Tint", &Patch::Tint)
        .field("Crop", &Patch::Crop)
        .field("Arrow", &Patch::Arrow)
        .field("Neighbour", &Patch::Neighbour)
        .field("Sound", &Patch::Sound)
        .field("Effect", &Patch::Effect)
        .field("Steps", &Patch::Steps)
        .field("OnWorked", &Patch::OnWorked);
    t.op<&Patch::Plough>("Plough")
        .op<&Patch::Water>("Water")
        .op<&Patch::Label>("Label")
        .op<&Patch::Sow>("Sow")
        .op<&Patch::Link>("Link")
        .op<&Patch::Wake>("Wake")
        .op<&Patch::Play>("Play");
}

namespace {
const engine::Registration<Patch> patch("TestPatch");
const engine::Registration<Step> step("TestStep", [](auto& t) {
    t.field("Name", &Step::Name)
        .field("Time", &Step::Time)
        .field("Show", &Step::Show)
        .field("DoWork", &Step::DoWork);
});
const engine::Registration<CropKind> crop("TestCrop", [](auto& t) {
    t.values({{"Wheat", CropKind::Wheat}, {"Corn", CropKind::Corn}});
});
// The path is ignored, so the contents of a .tune file do not matter: each call yields a plain
// Tune.
const engine::Registration<Tune> tune("TestTune", [](auto& t) {
    t.loader({".tune"}, [](const std::filesystem::path&) { return std::make_unique<Tune>(); });
});
}  // namespace

std::vector<std::string> Loaded::build(const std::string& text, const std::string& file) {
    engine::SceneLoad::Request request;
    request.sceneName = "Test";
    request.displayName = file;
    request.text = text;
    request.fromText = true;
    load = std::make_unique<engine::SceneLoad>(world, &assets, std::move(request));
    load->finish();
    std::vector<std::string> lines;
    for (const auto& e : load->errors())
        lines.push_back(e.format());
    // Only a load that succeeded is released and activated; after a failed first build the scene
    // pointer is still null.
    if (load->succeeded()) {
        scene = load->scene();
        load->release();
        world.activateScene(*scene);
    }
    return lines;
}

engine::Object& Loaded::object(const std::string& path) const {
    std::string why;
    engine::Object* found = engine::findByPath(path, scene->roots(), nullptr, why);
    // Throwing makes a mistyped path fail the test with the reason findByPath gave, instead of
    // dereferencing null.
    if (!found)
        throw std::runtime_error(why);
    return *found;
}

}  // namespace content_test
