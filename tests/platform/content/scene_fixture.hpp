#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/world.hpp"

namespace content_test {

enum class CropKind { Wheat = 0, Corn = 4 };

// A record with a list of references and a bound action list, like the game's timed events.
struct Step {
    std::string Name;
    float Time = 0;
    std::vector<engine::Ref<engine::Object>> Show;
    engine::ActionList DoWork;
};

class Tune final : public engine::Asset {};

// A component with one field of every kind the loader reads.
class Patch : public engine::ComponentOf<Patch> {
public:
    static void describe(engine::TypeBuilder<Patch>& t);

    void Plough() { ++ploughed; }
    void Water(float litres) { watered += litres; }
    void Label(const std::string& text) { labels.push_back(text); }
    void Sow(CropKind crop) { sown.push_back(crop); }
    void Link(Patch& other) { linked = &other; }
    void Wake(engine::Object& object) { object.setActive(true); }
    void Play(engine::AssetRef<Tune> tune) { played = tune.get(); }

    int Size = 1;
    float Growth = 0.5f;
    bool Fenced = false;
    std::string Owner = "nobody";
    engine::Vec3 Offset{};
    engine::Color Tint{};
    CropKind Crop = CropKind::Wheat;
    engine::Ref<engine::Object> Arrow;
    engine::Ref<Patch> Neighbour;
    engine::AssetRef<Tune> Sound;
    engine::TemplateRef Effect;
    engine::Authored<std::vector<Step>> Steps;
    engine::ActionList OnWorked;

    int ploughed = 0;
    float watered = 0;
    std::vector<std::string> labels;
    std::vector<CropKind> sown;
    Patch* linked = nullptr;
    const Tune* played = nullptr;
};

// A scene built from text in its own world, with the test's assets.
struct Loaded {
    engine::World world;
    engine::Assets assets{FARM_TEST_DATA_DIR};
    std::unique_ptr<engine::SceneLoad> load;
    engine::Scene* scene = nullptr;

    std::vector<std::string> build(const std::string& text,
                                   const std::string& file = "test.scene.json");
    engine::Object& object(const std::string& path) const;
    template <class T>
    T& component(const std::string& path) const {
        T* c = object(path).getComponent<T>();
        if (!c)
            throw std::runtime_error("no such component on " + path);
        return *c;
    }
};

}  // namespace content_test
