#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/scenes/async_load.hpp"
#include "platform/scenes/build_list.hpp"

namespace engine {

class Scene;
class World;

// Changes scenes by name or build index, from the build list in content/build.json.
//
// A change replaces every loaded scene except the persistent one (objects marked with
// World::dontDestroyOnLoad stay), always at the end of a frame: the old scenes are unloaded,
// the new one is activated (wake, then enable, in hierarchy order) and its start-ups run on the
// next frame. An immediate load does all of that at the end of the frame it was asked in; a
// background load reads and builds over the following frames (see AsyncLoad). Requests are
// served in order, one at a time. A scene whose file has errors is not loaded: every error is
// logged and the current scene stays.
class SceneManager {
public:
    SceneManager(World& world, std::filesystem::path contentDir);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager serving `world`, or null.
    static SceneManager* of(const World& world);

    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);

    // The scene the last change activated, or null before the first.
    Scene* activeScene() const { return active_; }
    const BuildList& buildList() const { return buildList_; }
    Assets& assets() { return assets_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }

private:
    struct Request {
        std::shared_ptr<AsyncLoad> handle;
        int buildIndex;
        bool immediate;
        std::unique_ptr<SceneLoad> load;
    };

    std::shared_ptr<AsyncLoad> enqueue(int buildIndex, const std::string& asked, bool immediate);
    void scheduleEndOfFrame();
    void endOfFrame();
    bool advance(Request& request);
    void activate(Request& request);

    World& world_;
    std::filesystem::path contentDir_;
    Assets assets_;
    BuildList buildList_;
    std::deque<Request> requests_;
    Scene* active_ = nullptr;
    bool scheduled_ = false;
    std::shared_ptr<SceneManager*> self_;  // end-of-frame calls find the manager through this
};

}  // namespace engine
