/*
 * Queues scene changes and carries them out in end-of-frame callbacks of the world. The load calls
 * go through enqueue(), which returns a handle and books a callback; endOfFrame() then works on
 * the front of the queue through advance(), and activate() swaps the scenes once the new one is
 * built. The handle is shared with the caller of a background load, who reads progress, failure
 * and completion from it. A registry of managers lets of() find the one for a world.
 */
#include "platform/scenes/scene_manager.hpp"

#include <algorithm>
#include <utility>

#include "platform/log.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

std::vector<std::pair<const World*, SceneManager*>>& managers() {
    static std::vector<std::pair<const World*, SceneManager*>> list;
    return list;
}

// Progress after each stage of a load; activation is the last tenth.
constexpr float kProgressAfterStage[SceneLoad::kStages + 1] = {0.0f, 0.3f, 0.6f, 0.9f};

}  // namespace

// assets_ is built from the member contentDir_ because the parameter has been moved from by then,
// so contentDir_ must stay declared before it.
SceneManager::SceneManager(World& world, std::filesystem::path contentDir)
    : world_(world),
      contentDir_(std::move(contentDir)),
      assets_(contentDir_),
      self_(std::make_shared<SceneManager*>(this)) {
    std::vector<ContentError> errors;
    buildList_ = BuildList::read(contentDir_, errors);
    for (const ContentError& e : errors)
        log::error(e.format());
    managers().emplace_back(&world_, this);
}

// Clears the shared pointer so that a callback still queued in the world finds no manager, then
// leaves the registry.
SceneManager::~SceneManager() {
    *self_ = nullptr;
    auto& list = managers();
    list.erase(std::remove(list.begin(), list.end(),
                           std::make_pair(static_cast<const World*>(&world_), this)),
               list.end());
}

SceneManager* SceneManager::of(const World& world) {
    for (auto& [w, manager] : managers())
        if (w == &world)
            return manager;
    return nullptr;
}

void SceneManager::loadScene(const std::string& name) {
    // An unknown name arrives as -1, which enqueue() reports like any index out of range.
    enqueue(buildList_.indexOf(name), "\"" + name + "\"", true);
}

void SceneManager::loadScene(int buildIndex) {
    enqueue(buildIndex, "at build index " + std::to_string(buildIndex), true);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    return enqueue(buildList_.indexOf(name), "\"" + name + "\"", false);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    return enqueue(buildIndex, "at build index " + std::to_string(buildIndex), false);
}

std::shared_ptr<AsyncLoad> SceneManager::enqueue(int buildIndex, const std::string& asked,
                                                 bool immediate) {
    const BuildList::Entry* entry = buildList_.at(buildIndex);
    auto handle = std::make_shared<AsyncLoad>(entry ? entry->name : asked);
    if (!entry) {
        log::error("no scene " + asked + " in the build list (" +
                   (contentDir_ / BuildList::kFileName).string() +
                   "); scenes: " + buildList_.names());
        handle->failed_ = true;
        return handle;
    }
    requests_.push_back({handle, buildIndex, immediate, nullptr});
    scheduleEndOfFrame();
    return handle;
}

void SceneManager::scheduleEndOfFrame() {
    // Requests made before the callback runs share it.
    if (scheduled_)
        return;
    scheduled_ = true;
    std::weak_ptr<SceneManager*> self = self_;
    world_.atEndOfFrame([self] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->endOfFrame();
    });
}

// A background load that is not finished stays at the front and holds back the requests behind it,
// immediate ones too.
void SceneManager::endOfFrame() {
    // Cleared first, so a request made while a scene is being activated can book the next
    // callback.
    scheduled_ = false;
    // Immediate loads finish here; a background load does one stage per frame.
    while (!requests_.empty() && advance(requests_.front()))
        requests_.pop_front();
    if (!requests_.empty())
        scheduleEndOfFrame();
}

// Returns true when the request is over, loaded or failed, and may leave the queue.
bool SceneManager::advance(Request& request) {
    AsyncLoad& handle = *request.handle;
    if (!request.load) {
        const BuildList::Entry& entry = *buildList_.at(request.buildIndex);
        SceneLoad::Request what{
            entry.name, request.buildIndex, contentDir_ / entry.file, entry.file, {}, false};
        request.load = std::make_unique<SceneLoad>(world_, &assets_, std::move(what));
    }
    SceneLoad& load = *request.load;
    if (request.immediate)
        load.finish();
    else if (load.stagesDone() < SceneLoad::kStages)
        load.step();
    if (load.failed()) {
        log::error("scene \"" + handle.sceneName() + "\" was not loaded: its file has errors");
        for (const ContentError& e : load.errors())
            log::error(e.format());
        handle.failed_ = true;
        return true;
    }
    handle.progress_ = kProgressAfterStage[load.stagesDone()];
    // A held-back load whose stages are done comes here each frame without stepping, and stays
    // queued until its handle allows activation.
    if (!load.succeeded() || (!request.immediate && !handle.allowActivation()))
        return false;
    activate(request);
    return true;
}

void SceneManager::activate(Request& request) {
    SceneLoad& load = *request.load;
    Scene* scene = load.scene();
    Scene* templates = load.templateScene();
    load.release();
    // Gathered first, so that the world's scenes are not walked while they are being unloaded.
    std::vector<Scene*> replaced;
    for (const auto& s : world_.scenes())
        if (s.get() != &world_.persistentScene() && s.get() != scene && s.get() != templates)
            replaced.push_back(s.get());
    for (Scene* s : replaced)
        world_.unloadScene(*s);
    world_.activateScene(*scene);
    active_ = scene;
    request.handle->progress_ = 1.0f;
    request.handle->done_ = true;
}

}  // namespace engine
