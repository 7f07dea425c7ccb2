/*
 * Creates, copies, tags and frees objects, and keeps the records about them in step: objects_ owns
 * each object, while scene roots, child lists and tag buckets hold plain pointers that must be
 * removed before the object is freed. New trees are linked in first and handed to lifecycle_
 * afterwards, so hooks meet a finished tree. Destruction during a frame only queues handles;
 * runEndOfFrame() resolves them, tears down and frees, and then runs the scene changes.
 */
#include "platform/world.hpp"

#include <algorithm>
#include <cassert>

#include "platform/ads/house_ad_service.hpp"
#include "platform/anim/animation.hpp"
#include "platform/app/app.hpp"
#include "platform/audio/audio.hpp"
#include "platform/component.hpp"
#include "platform/content/copy_remap.hpp"
#include "platform/log.hpp"
#include "platform/main_thread_queue.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui.hpp"

namespace engine {
namespace {

Object& rootOf(Object& o) {
    Object* r = &o;
    while (r->parent())
        r = r->parent();
    return *r;
}

}  // namespace

World::World(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      scheduler_(time_),
      app_(std::make_unique<App>()),
      ui_(std::make_unique<Ui>(*app_)),
      physics_(std::make_unique<Physics>(time_)),
      tweens_(std::make_unique<Tweens>(time_)),
      animation_(std::make_unique<Animation>(time_)),
      audio_(std::make_unique<Audio>()),
      renderSettings_(std::make_unique<RenderSettings>()),
      mainThread_(std::make_unique<MainThreadQueue>()),
      ads_(std::make_unique<ads::HouseAdService>(*this, ads::HouseAdSettings{})) {
    // The persistent scene is the first entry and counts as loaded from the start. The destructor
    // relies on that place: it unloads from the back until one scene is left.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistent_ = scenes_.back().get();
    persistent_->loaded_ = true;
}

World::~World() {
    // The ad thread first: no answer may reach a component while the scenes go down.
    ads_->shutdown();
    // Scenes go down the way they would at run time, so every disable and destroy hook runs
    // and managers drop their instances.
    while (scenes_.size() > 1)
        unloadScene(*scenes_.back());
    unloadScene(*persistent_);
}

void World::setAdService(std::unique_ptr<ads::AdService> service) {
    assert(service && "setAdService needs a service");
    ads_->shutdown();
    ads_ = std::move(service);
}

Scene& World::createScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *scenes_.back();
}

// Names need not be unique: the earliest created match wins. The persistent scene is passed over
// even when its name is asked for.
Scene* World::findScene(const std::string& name) const {
    for (auto& scene : scenes_)
        if (scene->name() == name && scene.get() != persistent_)
            return scene.get();
    return nullptr;
}

void World::activateScene(Scene& scene) {
    assert(!scene.loaded_ && "activate a scene once, after building it");
    // Set before any hook runs, so an instantiate() from a wake hook finds the scene loaded and
    // brings its copy up at once.
    scene.loaded_ = true;
    std::vector<Object*> objects;
    // Parents come before their children, and an inactive object hides its whole subtree. The list
    // is complete before bringUp(), so hooks that add objects cannot disturb the walk.
    auto collectActive = [&](auto& self, Object& o) -> void {
        if (!o.activeInHierarchy())
            return;
        objects.push_back(&o);
        for (Object* child : o.children_)
            self(self, *child);
    };
    for (Object* root : scene.roots_)
        collectActive(collectActive, *root);
    lifecycle_.bringUp(objects);
}

void World::unloadScene(Scene& scene) {
    // A copy, because destroyNow() erases each root from scene.roots_ while this loop runs. Roots
    // go in reverse order, last one first.
    std::vector<Object*> roots = scene.roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        destroyNow(**it);
    if (&scene == persistent_)
        return;
    // This frees the Scene, so the caller's reference is dead afterwards. The persistent scene
    // returned above, losing its objects but staying in place.
    scenes_.erase(
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; }));
}

// Takes ownership and links the object in. The active flag is worked out from the parent's stored
// one, so a parent must be adopted before its children and activeSelf_ must be final by now.
Object& World::adopt(std::unique_ptr<Object> owned, Scene& scene, Object* parent) {
    Object& o = *owned;
    objects_.emplace(&o, std::move(owned));
    o.scene_ = &scene;
    o.parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(&o);
    o.activeInHierarchy_ = o.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    return o;
}

Object& World::createObject(std::string name, Scene& scene) {
    return adopt(std::make_unique<Object>(*this, std::move(name)), scene, nullptr);
}

Object& World::createObject(std::string name, Object& parent) {
    return adopt(std::make_unique<Object>(*this, std::move(name)), *parent.scene_, &parent);
}

Object& World::copyTree(const Object& original, Scene& scene, Object* parent) {
    auto owned = std::make_unique<Object>(*this, original.name_);
    owned->activeSelf_ = original.activeSelf_;
    owned->transform_ = original.transform_;
    owned->transform_.rebind(*owned);
    Object& copy = adopt(std::move(owned), scene, parent);
    copy.setTag(original.tag_);
    for (auto& component : original.components_) {
        // A component that cannot be cloned costs the copy that one component; the rest of the
        // tree is still copied.
        std::unique_ptr<Component> c = component->clone();
        if (!c) {
            log::error("copy of " + original.name_ + ": a component of type " +
                       component->typeName() + " cannot be copied and was left out");
            continue;
        }
        c->object_ = &copy;
        copy.components_.push_back(std::move(c));
    }
    for (Object* child : original.children_)
        copyTree(*child, scene, &copy);
    return copy;
}

Object& World::instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? *parent->scene_ : *original.scene_;
    // Built first with no callbacks, then brought up as a whole, like a scene load.
    bool loaded = scene.loaded_;
    // While the copy is incomplete its scene reads as not loaded. The old value is put back
    // afterwards: in a scene still being built it was false, so the copy stays asleep until
    // activateScene().
    scene.loaded_ = false;
    Object& copy = copyTree(original, scene, parent);
    // References that pointed inside the original now point at the copy's own parts.
    remapCopiedReferences(original, copy);
    scene.loaded_ = loaded;
    if (loaded && copy.activeInHierarchy())
        lifecycle_.bringUp(copy);
    return copy;
}

// Changes only the scene pointers of the tree. The caller moves the root between the two root
// lists.
void World::moveToScene(Object& root, Scene& scene) {
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = &scene;
        for (Object* child : o->children_)
            stack.push_back(child);
    }
}

void World::dontDestroyOnLoad(Object& object) {
    Object& root = rootOf(object);
    if (root.scene_ == persistent_)
        return;
    auto& roots = root.scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), &root));
    persistent_->roots_.push_back(&root);
    moveToScene(root, *persistent_);
}

// A delayed target is not marked until it is due, so look-ups still find it meanwhile. Without a
// delay the whole subtree is marked at once, though it stays linked and allocated until
// runDestroys().
void World::destroy(Object& object, double delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({object.handle(), time_.ticks + toTicks(delay)});
        return;
    }
    markDestroying(object);
    destroyQueue_.push_back(object.handle());
}

void World::destroy(Component& component) {
    componentDestroyQueue_.push_back(component.handle());
}

void World::markDestroying(Object& object) {
    object.destroying_ = true;
    for (Object* child : object.children_)
        markDestroying(*child);
}

void World::runDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].at <= time_.ticks) {
            if (auto* o = static_cast<Object*>(Entity::resolve(delayedDestroys_[i].target)))
                destroy(*o);
            // The last entry fills the gap, so i stays put to check it next. Due objects went
            // through destroy() into destroyQueue_ and are freed in this same call.
            delayedDestroys_[i] = delayedDestroys_.back();
            delayedDestroys_.pop_back();
        } else {
            ++i;
        }
    }
    // Destroy hooks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapping empties the queue before any hook runs, so a hook can queue more without
        // growing the list being walked. Components go before objects in each round. A handle
        // whose target is already gone, such as a child queued along with its parent, resolves to
        // null and is skipped.
        destroyingNow_.swap(componentDestroyQueue_);
        for (Handle h : destroyingNow_)
            if (auto* c = static_cast<Component*>(Entity::resolve(h))) {
                lifecycle_.tearDown(*c);
                auto& list = c->object_->components_;
                list.erase(std::find_if(list.begin(), list.end(),
                                        [&](auto& owned) { return owned.get() == c; }));
            }
        destroyingNow_.clear();
        destroyingNow_.swap(destroyQueue_);
        for (Handle h : destroyingNow_)
            if (auto* o = static_cast<Object*>(Entity::resolve(h)))
                destroyNow(*o);
        destroyingNow_.clear();
    }
}

// Hooks run first, while the object is still linked and its memory valid. free() calls no
// lifecycle hooks, so teardown has to be finished before it.
void World::destroyNow(Object& object) {
    lifecycle_.tearDown(object);
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
    free(object);
}

void World::free(Object& object) {
    for (Object* child : object.children_)
        free(*child);
    // The bucket holds a plain pointer, so it must go before the object does. The erase counts on
    // every tagged object being in the bucket of its current tag, which retag() maintains.
    if (!object.tag_.empty()) {
        auto& bucket = tagged_[object.tag_];
        bucket.erase(std::find(bucket.begin(), bucket.end(), &object));
    }
    objects_.erase(&object);
}

// Expects object.tag_ to hold the new tag already. The object joins the end of its new bucket, so
// findWithTag() prefers those tagged earlier.
void World::retag(Object& object, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto& bucket = tagged_[oldTag];
        bucket.erase(std::find(bucket.begin(), bucket.end(), &object));
    }
    if (!object.tag_.empty())
        tagged_[object.tag_].push_back(&object);
}

Object* World::findWithTag(const std::string& tag) const {
    auto it = tagged_.find(tag);
    if (it == tagged_.end())
        return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy() && o->scene_->loaded_ && !o->destroying_)
            return o;
    return nullptr;
}

void World::runEndOfFrame() {
    runDestroys();
    // A change that calls atEndOfFrame() adds to the emptied list, so it runs at the end of the
    // next frame and leaves this loop undisturbed.
    runningEndOfFrame_.swap(endOfFrame_);
    for (auto& change : runningEndOfFrame_)
        change();
    runningEndOfFrame_.clear();
    lifecycle_.compact();
}

}  // namespace engine
