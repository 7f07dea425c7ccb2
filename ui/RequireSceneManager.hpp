#pragma once
#include "platform/authoring_error.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/world.hpp"

// The scene manager that changes this world's scenes. A program that runs screens without one
// cannot move between them: the operation that asked is abandoned with one error line.
inline engine::SceneManager& requireSceneManager(const engine::World& world) {
    if (engine::SceneManager* scenes = engine::SceneManager::of(world))
        return *scenes;
    throw engine::AuthoringError("no scene manager serves this world; scenes cannot change");
}
