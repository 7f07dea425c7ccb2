#include "ui/LoadingHandler.hpp"

#include <memory>

#include "platform/anim/animator.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "ui/RequireSceneManager.hpp"
#include "ui/SoundHandler.hpp"

namespace {

// A held-back load stops at this share until it is let in.
constexpr float kHeldProgress = 0.9f;
// How long the full-looking bar stays up before the new scene is let in.
constexpr double kHoldSeconds = 1.0;

}  // namespace

void LoadingHandler::start() {
    // Also when another handler is registered: the panel must outlive the scene either way.
    world().dontDestroyOnLoad(object());
}

void LoadingHandler::ShowLoading(const std::string& scene) {
    setBarAnimation(true);
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->StopMusic();
    sceneToLoad = scene;
    LoadingScreen->setActive(true);
}

void LoadingHandler::ShowLoadingAsync(const std::string& scene) {
    ShowLoading(scene);
    setBarAnimation(false);
    startRoutine(LoadSceneAsyncRoutine());
}

void LoadingHandler::LoadScene() {
    requireSceneManager(world()).loadScene(sceneToLoad);
}

void LoadingHandler::LoadSceneAsync() {
    startRoutine(LoadSceneAsyncRoutine());
}

engine::Routine LoadingHandler::LoadSceneAsyncRoutine() {
    setBarAnimation(false);
    Fill->setValue(0);
    co_await engine::NextFrame{};
    std::shared_ptr<engine::AsyncLoad> load =
        requireSceneManager(world()).loadSceneAsync(sceneToLoad);
    load->setAllowActivation(false);
    while (!load->isDone()) {
        // A scene that cannot be loaded has been reported by the scene manager; the panel
        // stays, but there is nothing more to wait for.
        if (load->failed())
            co_return;
        Fill->setValue(load->progress());
        if (load->progress() >= kHeldProgress) {
            co_await engine::WaitForSeconds{kHoldSeconds};
            load->setAllowActivation(true);
        }
        co_await engine::NextFrame{};
    }
    Fill->setValue(1);
}

void LoadingHandler::setBarAnimation(bool enabled) const {
    auto* animation = Fill->object().getComponent<engine::Animator>();
    if (!animation)
        throw engine::AuthoringError("LoadingHandler.Fill: its object has no Animator");
    animation->setEnabled(enabled);
}

void LoadingHandler::describe(engine::TypeBuilder<LoadingHandler>& t) {
    t.field("LoadingScreen", &LoadingHandler::LoadingScreen);
    t.field("Fill", &LoadingHandler::Fill);
    t.op<&LoadingHandler::ShowLoading>("ShowLoading");
    t.op<&LoadingHandler::ShowLoadingAsync>("ShowLoadingAsync");
    t.op<&LoadingHandler::LoadScene>("LoadScene");
    t.op<&LoadingHandler::LoadSceneAsync>("LoadSceneAsync");
}

static const engine::Registration<LoadingHandler> registration("LoadingHandler");
