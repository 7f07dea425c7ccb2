#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lifecycle.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/scheduler.hpp"
#include "platform/time.hpp"

namespace engine {

namespace ads {
class AdService;
}

class Animation;
class App;
class MainThreadQueue;
class Audio;
class Physics;
class Tweens;
class Ui;
struct RenderSettings;

// Owns the scenes, their objects, time and the scheduler; runs frames.
class World {
public:
    explicit World(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame; the order of its phases is written down in frame.cpp.
    void runFrame();

    const Time& time() const { return time_; }
    void setTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setFixedDeltaTime(double seconds) { time_.fixedDeltaTime = seconds; }
    Clock& clock() { return *clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // Platform services, one of each per world.
    App& app() { return *app_; }
    const App& app() const { return *app_; }
    Ui& ui() { return *ui_; }
    const Ui& ui() const { return *ui_; }
    Physics& physics() { return *physics_; }
    Tweens& tweens() { return *tweens_; }
    Animation& animation() { return *animation_; }
    Audio& audio() { return *audio_; }
    RenderSettings& renderSettings() { return *renderSettings_; }
    // Work other threads hand to the main thread; drained in phase 1 of the frame.
    MainThreadQueue& mainThread() { return *mainThread_; }
    // The ad network: the house-ad service with its default settings until the program
    // installs another (before the first scene loads).
    ads::AdService& ads() { return *ads_; }
    void setAdService(std::unique_ptr<ads::AdService> service);

    // Scenes. A new scene is built first (objects added to it neither wake nor run), then
    // activated: every component of every active object wakes, then every enabled one is
    // enabled, in hierarchy order. Start-ups follow on the next frame.
    Scene& createScene(std::string name, int buildIndex = -1);
    void activateScene(Scene& scene);
    // Destroys the scene's objects now (disable and destroy callbacks included) and drops it.
    // Objects marked to survive live in the persistent scene and are not touched.
    void unloadScene(Scene& scene);
    Scene& persistentScene() { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* findScene(const std::string& name) const;
    // Runs at the end of the frame, after the destroys (scene changes go here).
    void atEndOfFrame(std::function<void()> change) { endOfFrame_.push_back(std::move(change)); }

    // Objects.
    Object& createObject(std::string name, Scene& scene);
    Object& createObject(std::string name, Object& parent);
    // A copy of `original` and its subtree under `parent` (or as a root of the original's
    // scene). Woken and enabled at once when it lands active in a loaded scene.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    // Deferred to the end of this frame, or of the frame in which `delay` scaled seconds have
    // passed. From then on every handle to the object reads as missing.
    void destroy(Object& object, double delay = 0);
    void destroy(Component& component);
    // Moves the object's root into the persistent scene, so scene unloads leave it alone.
    void dontDestroyOnLoad(Object& object);

    // Look-ups over loaded scenes.
    Object* findWithTag(const std::string& tag) const;
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& scene : scenes_)
            if (scene->isLoaded())
                for (Object* root : scene->roots())
                    root->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& scene : scenes_)
            if (scene->isLoaded())
                for (Object* root : scene->roots())
                    if (T* found = root->getComponentInChildren<T>(includeInactive))
                        return found;
        return nullptr;
    }
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class Object;

    Object& adopt(std::unique_ptr<Object> object, Scene& scene, Object* parent);
    Object& copyTree(const Object& original, Scene& scene, Object* parent);
    void moveToScene(Object& root, Scene& scene);
    void markDestroying(Object& object);
    void runDestroys();
    void destroyNow(Object& object);
    void free(Object& object);
    void retag(Object& object, const std::string& oldTag);
    void runEndOfFrame();
    void stepPhysics();

    std::unique_ptr<Clock> clock_;
    Time time_;
    Scheduler scheduler_;
    Lifecycle lifecycle_;
    // Services before scenes: they outlive the objects that use them.
    std::unique_ptr<App> app_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Animation> animation_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RenderSettings> renderSettings_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<ads::AdService> ads_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_;
    std::unordered_map<Object*, std::unique_ptr<Object>> objects_;
    std::unordered_map<std::string, std::vector<Object*>> tagged_;
    struct PendingDestroy {
        Handle target;
        Ticks at;
    };
    std::vector<PendingDestroy> delayedDestroys_;
    std::vector<Handle> destroyQueue_;
    std::vector<Handle> componentDestroyQueue_;
    std::vector<Handle> destroyingNow_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<std::function<void()>> runningEndOfFrame_;
};

}  // namespace engine
