#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.hpp"
#include "platform/content/json_document.hpp"

namespace engine {

class Assets;
class Scene;
class SceneBuilder;
class World;

// Loading one scene file into a world, in stages that a background load spreads over frames:
// read and parse the file, create the objects and components, read every field. The scene is
// left built but not activated; the caller activates it (and unloads what it replaces). When any
// stage finds errors, the load fails with every error of the file and leaves nothing behind.
class SceneLoad {
public:
    struct Request {
        std::string sceneName;
        int buildIndex = -1;
        std::filesystem::path file;
        std::string displayName;  // how error lines name the file
        std::string text;         // used instead of reading `file` when `fromText` is set
        bool fromText = false;
    };

    SceneLoad(World& world, Assets* assets, Request request);
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    // Runs the next stage; false once the load has finished or failed.
    bool step();
    void finish() {
        while (step()) {
        }
    }
    static constexpr int kStages = 3;
    int stagesDone() const { return stagesDone_; }
    bool succeeded() const { return stagesDone_ == kStages && errors_.empty(); }
    bool failed() const { return !errors_.empty(); }
    const std::vector<ContentError>& errors() const { return errors_; }

    // After success: the built scene and the side scene of template prototypes (or null). The
    // caller owns their lifetime from here (World::unloadScene both when done).
    Scene* scene() const { return scene_; }
    Scene* templateScene() const { return templates_; }
    // Hands the scenes over, so that the destructor leaves them alone.
    void release() { released_ = true; }

private:
    void read();
    void build();
    void fields();
    void fail();

    World& world_;
    Assets* assets_;
    Request request_;
    Diagnostics diagnostics_;
    JsonValue document_;
    std::unique_ptr<SceneBuilder> builder_;
    Scene* scene_ = nullptr;
    Scene* templates_ = nullptr;
    int stagesDone_ = 0;
    bool released_ = false;
    std::vector<ContentError> errors_;
};

// Checks a scene file by building it in a scratch world: every error of the file, or none.
std::vector<ContentError> checkSceneFile(const std::filesystem::path& file,
                                         const std::string& displayName, Assets& assets);

}  // namespace engine
