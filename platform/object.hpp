#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/entity.hpp"
#include "platform/transform.hpp"

namespace engine {

class Component;
class Scene;
class World;

// A scene object: a named node of a scene's hierarchy carrying a transform and components.
// Objects are created and destroyed through their World, which owns them.
class Object final : public Entity {
public:
    Object(World& world, std::string name);
    ~Object() override;
    Object(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Wake, enable and disable run inside this call, for this object and its subtree.
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Moves the object under `parent` (or to its scene's roots when null), keeping its local
    // transform.
    void setParent(Object* parent);
    Object* findChild(const std::string& name) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }
    bool isDestroying() const { return destroying_; }

    // Components, in the order they were added.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent<T> needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    void attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                out.push_back(typed);
    }
    // This object and its descendants, depth first; inactive subtrees only on request.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        getComponents(out);
        for (Object* child : children_)
            child->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* own = getComponent<T>())
            return own;
        for (Object* child : children_)
            if (T* found = child->getComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

private:
    friend class World;
    friend class Lifecycle;
    void retireHandle() { retire(); }

    World* world_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace engine
