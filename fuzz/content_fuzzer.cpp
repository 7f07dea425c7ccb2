// libFuzzer target: every input is read as a scene file and as a build list, the two content
// files the game loads by itself. Whatever the bytes, loading must end with a list of errors
// (or none): never a crash, a hang, a leak or undefined behaviour. Built by the "fuzz" preset;
// scripts/fuzz-check.sh runs it with the shipped content as the seed corpus.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/log.hpp"
#include "platform/scenes/build_list.hpp"
#include "platform/world.hpp"

namespace {

// Log lines from asset loaders would flood the fuzzer's output; errors come back in lists.
class QuietSink final : public engine::LogSink {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietSink quiet;
    static engine::LogSink* previous = engine::log::setSink(&quiet);
    (void)previous;
    // Asset names in a scene resolve against the shipped content, as in the game.
    static engine::Assets assets(FARM_CONTENT_DIR);
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<engine::ContentError> errors;
    engine::BuildList::parse(text, FARM_CONTENT_DIR, errors);

    engine::World world;
    engine::SceneLoad::Request request;
    request.sceneName = "Fuzz";
    request.displayName = "fuzz.scene.json";
    request.text = text;
    request.fromText = true;
    engine::SceneLoad load(world, &assets, std::move(request));
    load.finish();
    return 0;
}
