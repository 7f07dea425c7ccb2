#pragma once
#include <string>
#include <vector>

namespace engine {

class Object;

// A loaded (or loading) set of root objects. The World owns scenes and their objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Objects of a scene that is still being built neither wake nor run.
    bool isLoaded() const { return loaded_; }
    const std::vector<Object*>& roots() const { return roots_; }

private:
    friend class World;
    friend class Object;
    friend class Lifecycle;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<Object*> roots_;
};

}  // namespace engine
