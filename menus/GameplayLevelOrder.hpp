#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

// The play order of a scene of the build, read from its file without loading
// it: for each level position, the name of the level record that position
// plays. The level selection shows one entry per position, so it follows the
// order wherever the levels' authors take it.
//
// Empty, with one error line naming the file and the place, when the scene's
// file has no LevelHandler or its order cannot be read; positions whose record
// is missing get "".
std::vector<std::string> readLevelOrder(const engine::SceneManager& scenes,
                                        const std::string& sceneName);
