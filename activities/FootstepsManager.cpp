/*
 * Paints a trail of sprites in two alternating colours. Enabling collects the sprites once, then
 * starts a routine that paints, waits and flips a flag; disabling stops it. The flag outlives the
 * routine, so the next enabling first repaints the colours last shown.
 */
#include "activities/FootstepsManager.hpp"

#include "platform/content/registry.hpp"
#include "platform/object.hpp"

void FootstepsManager::onEnable() {
    if (!fetched) {
        std::vector<engine::SpriteRenderer*> sprites;
        object().getComponentsInChildren(sprites);
        for (engine::SpriteRenderer* sprite : sprites)
            footSteps.emplace_back(sprite);
        fetched = true;
    }
    startRoutine(ChangeColors());
}

// Disabling the component alone would leave its routines running; the trail stops blinking.
void FootstepsManager::onDisable() {
    stopAllRoutines();
}

engine::Routine FootstepsManager::ChangeColors() {
    for (bool first = true;; first = false) {
        if (!first)
            togggle = !togggle;
        paint();
        co_await engine::WaitForSeconds{changeMaterialColorTime};
    }
}

void FootstepsManager::paint() {
    for (std::size_t i = 0; i < footSteps.size(); ++i) {
        // A footprint destroyed since the fetch is skipped; the others keep their places.
        engine::SpriteRenderer* sprite = footSteps[i].get();
        if (!sprite)
            continue;
        const bool even = i % 2 == 0;
        // While togggle is true, sprites 0, 2 and 4 take SecondColor and 1, 3 and 5 FirstColor;
        // once it is false they trade places.
        sprite->material().color = even == togggle ? SecondColor : FirstColor;
    }
}

void FootstepsManager::describe(engine::TypeBuilder<FootstepsManager>& t) {
    t.field("FirstColor", &FootstepsManager::FirstColor);
    t.field("SecondColor", &FootstepsManager::SecondColor);
}

static const engine::Registration<FootstepsManager> registration("FootstepsManager");
