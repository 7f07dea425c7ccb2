/*
 * Keeps an object's place in the hierarchy, its tag and its components in step with its world.
 * Changes to the active flag or the parent end in settleActive, which compares the state now due
 * with the stored one and hands a difference to the Lifecycle. Tag changes go through the world's
 * retag, new components through the lifecycle's refresh.
 */
#include "platform/object.hpp"

#include <algorithm>
#include <cassert>

#include "platform/component.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// An object is active in the hierarchy when it is active itself and so is its parent, if any;
// when that has changed, its subtree wakes or goes to sleep.
void settleActive(Object& object, Lifecycle& lifecycle) {
    const Object* parent = object.parent();
    const bool nowActive = object.activeSelf() && (!parent || parent->activeInHierarchy());
    if (nowActive == object.activeInHierarchy())
        return;
    if (nowActive)
        lifecycle.subtreeActivated(object);
    else
        lifecycle.subtreeDeactivated(object);
}

}  // namespace

Object::Object(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setTag(std::string tag) {
    if (tag == tag_)
        return;
    // The old tag is kept for retag, which runs when the object already carries the new one.
    std::string old = std::exchange(tag_, std::move(tag));
    world_->retag(*this, old);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    settleActive(*this, world_->lifecycle());
}

void Object::setParent(Object* parent) {
    assert(parent != this && "an object cannot be its own parent");
    for (Object* p = parent; p; p = p->parent_)
        assert(p != this && "setParent would make a cycle: pick a parent outside this subtree");
    if (parent == parent_)
        return;

    auto& oldSiblings = parent_ ? parent_->children_ : scene_->roots_;
    // The object must be in this list: erasing the end iterator, find's answer on a miss, is
    // undefined.
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    Scene* newScene = parent ? parent->scene_ : scene_;
    (parent ? parent->children_ : newScene->roots_).push_back(this);
    if (newScene != scene_)
        world_->moveToScene(*this, *newScene);
    // Comes after relinking because it reads the new parent: an awake object put under a sleeping
    // one goes to sleep here.
    settleActive(*this, world_->lifecycle());
}

Object* Object::findChild(const std::string& name) const {
    for (Object* child : children_)
        if (child->name_ == name)
            return child;
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> component) {
    assert(component && !component->isAttached() && "attach a new, unattached component");
    // Taken before the move below, which leaves `component` empty.
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->lifecycle().refresh(c);
}

}  // namespace engine
