#pragma once
#include <string>
#include <vector>

#include "platform/content/reference_path.hpp"
#include "platform/scene.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/world.hpp"

namespace testing_support {

// What a player's screen is made of: the active scene's objects, then the managers that outlive
// scene loads.
inline std::vector<engine::Object*> screenRoots(engine::World& world,
                                                const engine::SceneManager& scenes) {
    std::vector<engine::Object*> roots;
    if (engine::Scene* active = scenes.activeScene())
        roots = active->roots();
    for (engine::Object* root : world.persistentScene().roots())
        roots.push_back(root);
    return roots;
}

// The object at a reference path ("Canvas/Card/SelectButton") among those, or null.
inline engine::Object* findOnScreen(engine::World& world, const engine::SceneManager& scenes,
                                    const std::string& path) {
    std::string why;
    return engine::findByPath(path, screenRoots(world, scenes), nullptr, why);
}

// Found there, and shown (active with all its parents).
inline bool shownOnScreen(engine::World& world, const engine::SceneManager& scenes,
                          const std::string& path) {
    const engine::Object* found = findOnScreen(world, scenes, path);
    return found && found->activeInHierarchy();
}

// The active scene's name, or "" between scenes.
inline std::string activeSceneName(const engine::SceneManager& scenes) {
    return scenes.activeScene() ? scenes.activeScene()->name() : "";
}

}  // namespace testing_support
