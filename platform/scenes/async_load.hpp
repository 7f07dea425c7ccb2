#pragma once
#include <string>

namespace engine {

// The handle of a background scene load. Progress runs from 0 to 0.9 while the file is read and
// the scene built, one stage per frame; it stays at 0.9 while activation is held back. Once
// activation is allowed, the end of that frame replaces the loaded scenes with the new one, and
// only then does the load report done, with progress 1.
class AsyncLoad {
public:
    explicit AsyncLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The scene could not be loaded (unknown name, content errors, which were logged); it will
    // never report done.
    bool failed() const { return failed_; }
    bool allowActivation() const { return allowActivation_; }
    void setAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
};

}  // namespace engine
