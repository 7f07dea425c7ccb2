/*
 * Takes a scene request from JSON text to built objects, one stage per step() call. Stages return
 * nothing: they report into diagnostics_, and step() moves any reports into errors_, which
 * failed() reads, then tears the load down. The document and the builder are members because the
 * builder keeps a reference to the document and serves two successive stages.
 */
#include "platform/content/scene_load.hpp"

#include "platform/content/content_file.hpp"
#include "platform/content/scene_builder.hpp"
#include "platform/world.hpp"

namespace engine {

SceneLoad::SceneLoad(World& world, Assets* assets, Request request)
    : world_(world),
      assets_(assets),
      request_(std::move(request)),
      diagnostics_(request_.displayName.empty() ? request_.file.string() : request_.displayName) {}

SceneLoad::~SceneLoad() {
    // Without release(), even a successful load has its scenes unloaded here; after fail() the
    // flag is already set.
    if (!released_)
        fail();
}

bool SceneLoad::step() {
    if (stagesDone_ == kStages || failed())
        return false;
    switch (stagesDone_) {
        case 0:
            read();
            break;
        case 1:
            build();
            break;
        case 2:
            fields();
            break;
        default:
            break;
    }
    if (!diagnostics_.empty()) {
        errors_ = diagnostics_.takeErrors();
        fail();
        return false;
    }
    // The third clean stage makes this 3, so step() returns false with succeeded() true, while a
    // failed stage is never counted.
    ++stagesDone_;
    return stagesDone_ < kStages;
}

void SceneLoad::read() {
    std::string text;
    if (request_.fromText) {
        text = std::move(request_.text);
    } else {
        std::string problem;
        if (!readContentFile(request_.file, text, problem)) {
            diagnostics_.error({1, 1}, JsonPath{}, "cannot read the scene file: it " + problem);
            return;
        }
    }
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok) {
        diagnostics_.error(parsed.errorPos, JsonPath{}, parsed.error);
        return;
    }
    document_ = std::move(parsed.root);
}

void SceneLoad::build() {
    scene_ = &world_.createScene(request_.sceneName, request_.buildIndex);
    builder_ = std::make_unique<SceneBuilder>(world_, assets_, diagnostics_, document_);
    builder_->buildObjects(*scene_);
}

void SceneLoad::fields() {
    builder_->readFields();
    // Fetched before the reset, since only the builder knows the side scene.
    templates_ = builder_->templateScene();
    builder_.reset();
}

void SceneLoad::fail() {
    // The half-built scenes never woke, so this runs no game code but destroy hooks of nothing.
    if (builder_ && !templates_)
        templates_ = builder_->templateScene();
    builder_.reset();
    if (templates_)
        world_.unloadScene(*templates_);
    if (scene_)
        world_.unloadScene(*scene_);
    templates_ = nullptr;
    scene_ = nullptr;
    released_ = true;
}

std::vector<ContentError> checkSceneFile(const std::filesystem::path& file,
                                         const std::string& displayName, Assets& assets) {
    World scratch;
    // Declared after scratch, so it is destroyed first and its destructor can still unload scenes
    // from that world.
    SceneLoad load(scratch, &assets, {"check", -1, file, displayName, {}, false});
    load.finish();
    return load.errors();
}

}  // namespace engine
