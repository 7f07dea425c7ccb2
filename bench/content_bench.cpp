/*
 * Measures parsing, loading and unloading of scenes, on generated JSON and on the shipped gameplay
 * scene. Three small types registered here give the generated text fields, references and actions
 * to bind, so the type, field and operation names in that text must agree with the registrations.
 * One benchmark only parses the text. The two load benchmarks share a helper that loads, activates
 * and unloads one scene per iteration, in a world that outlives the loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/content/assets.hpp"
#include "platform/content/json_document.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/world.hpp"

namespace {

// A plain record rather than a component: it appears only as an element of a plot's stages, and
// brings a nested reference list and action list to the load.
struct Growth {
    std::string Name;
    float Time = 0;
    std::vector<engine::Ref<engine::Object>> Show;
    engine::ActionList DoWork;
};

class Plot : public engine::ComponentOf<Plot> {
public:
    static void describe(engine::TypeBuilder<Plot>& t) {
        t.field("Size", &Plot::Size).field("Owner", &Plot::Owner).field("Offset", &Plot::Offset);
        t.field("Next", &Plot::Next)
            .field("Stages", &Plot::Stages)
            .field("OnWorked", &Plot::OnWorked);
        // The generated actions find this operation by the string "Work", so renaming it means
        // changing generatedScene too.
        t.op<&Plot::Work>("Work");
    }
    // Loading only binds this call and nothing here plays the actions, so an empty body is enough.
    void Work(int) {}
    int Size = 1;
    std::string Owner;
    engine::Vec3 Offset{};
    engine::Ref<Plot> Next;
    engine::Authored<std::vector<Growth>> Stages;
    engine::ActionList OnWorked;
};

class Sign : public engine::ComponentOf<Sign> {
public:
    static void describe(engine::TypeBuilder<Sign>& t) {
        t.field("Text", &Sign::Text).field("Tint", &Sign::Tint).field("Target", &Sign::Target);
    }
    std::string Text;
    engine::Color Tint{};
    engine::Ref<engine::Object> Target;
};

const engine::Registration<Plot> plot("BenchPlot");
const engine::Registration<Sign> sign("BenchSign");
// Growth has no describe() of its own, so its fields are given to the registration by a lambda.
const engine::Registration<Growth> growth("BenchGrowth", [](auto& t) {
    t.field("Name", &Growth::Name)
        .field("Time", &Growth::Time)
        .field("Show", &Growth::Show)
        .field("DoWork", &Growth::DoWork);
});

// 26 farms of 9 plots, each with a sign: 494 objects, 468 components, 702 references and 468
// bound actions.
std::string generatedScene() {
    // A farm is 1 root, 9 plots and 9 signs, so 26 * 19 = 494 objects. Each of the 234 plots
    // accounts for 3 references (Next, Show and its sign's Target), 702 in all, and for 2 actions.
    std::string text = "{\"objects\": [\n";
    for (int f = 0; f < 26; ++f) {
        std::string farm = "Farm " + std::to_string(f);
        text += f ? ",\n" : "";
        text += "{\"name\": \"" + farm + "\", \"transform\": {\"position\": [" +
                std::to_string(f * 10) + ", 0, 0]}, \"children\": [\n";
        for (int p = 0; p < 9; ++p) {
            // The plots of a farm form a ring: plot 0 names plot 1, and plot 8 names plot (8 + 1)
            // % 9 = 0. All but the last point at a plot that comes later in the text, so the
            // target is not yet built when the name is read in order.
            std::string next = "@" + farm + "/Plot " + std::to_string((p + 1) % 9) + ":BenchPlot";
            // The separator goes before every plot but the first, as JSON allows no trailing
            // comma.
            text += p ? ",\n" : "";
            text +=
                "  {\"name\": \"Plot " + std::to_string(p) +
                "\", \"tag\": \"Plot\", \"components\": [\n"
                "    {\"type\": \"BenchPlot\", \"Size\": " +
                std::to_string(p) + ", \"Owner\": \"farmer\", \"Offset\": [1, 0, 2], \"Next\": \"" +
                next +
                "\",\n"
                "     \"Stages\": [{\"Name\": \"sprout\", \"Time\": 2, \"Show\": [\"@./Sign\"], "
                "\"DoWork\": [{\"target\": \"@.:BenchPlot\", \"call\": \"Work\", \"arg\": 1}]}],\n"
                "     \"OnWorked\": [{\"target\": \"@./Sign\", \"call\": \"SetActive\", \"arg\": "
                "true}]}],\n"
                "   \"children\": [{\"name\": \"Sign\", \"active\": false, \"components\": [\n"
                "    {\"type\": \"BenchSign\", \"Text\": \"Plot " +
                std::to_string(p) + "\", \"Tint\": \"#ffcc00ff\", \"Target\": \"@..\"}]}]}";
        }
        text += "]}";
    }
    return text + "\n]}\n";
}

void BM_ParseScene(benchmark::State& state) {
    // Generated before the loop, so that only the parsing is timed.
    std::string text = generatedScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::parseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_ParseScene)->Unit(benchmark::kMillisecond);

// One round of a scene load: read, build, resolve, activate (wake and enable) and unload again,
// with the templates it brought. The objects that were up, in `objects`; false, with the
// benchmark stopped, when the load fails.
bool loadAndUnload(benchmark::State& state, engine::World& world, engine::Assets* assets,
                   const engine::SceneLoad::Request& request, std::size_t& objects) {
    engine::SceneLoad load(world, assets, request);
    load.finish();
    if (!load.succeeded()) {
        state.SkipWithError(load.errors().front().format().c_str());
        return false;
    }
    load.release();
    world.activateScene(*load.scene());
    // Counted while the scene is still up, before the unloads below take its objects away.
    objects = world.objectCount();
    world.unloadScene(*load.scene());
    // Not every load brings a template scene. Left in place, the templates would pile up in the
    // world from one iteration to the next.
    if (load.templateScene())
        world.unloadScene(*load.templateScene());
    return true;
}

void BM_LoadScene(benchmark::State& state) {
    // The text is handed over directly with an empty path, where the gameplay benchmark gives a
    // path and empty text.
    const engine::SceneLoad::Request request{"Bench",          -1,  {}, "bench.scene.json",
                                             generatedScene(), true};
    engine::World world;
    std::size_t objects = 0;
    for (auto _ : state)
        if (!loadAndUnload(state, world, nullptr, request, objects))
            return;
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// The largest scene the game ships, from its file, with its assets; assets stay loaded across
// iterations as they do in the game, so this is the cost of entering the farm again.
void BM_LoadGameplayScene(benchmark::State& state) {
    engine::World world;
    // The benchmark library may call this function several times, each with a new Assets, so the
    // first iteration of each call does not profit from an earlier one.
    engine::Assets assets(FARM_CONTENT_DIR);
    const std::filesystem::path file =
        std::filesystem::path(FARM_CONTENT_DIR) / "scenes" / "Gameplay.scene.json";
    const engine::SceneLoad::Request request{"Gameplay", -1, file, file.string(), {}, false};
    std::size_t objects = 0;
    for (auto _ : state)
        if (!loadAndUnload(state, world, &assets, request, objects))
            return;
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace
