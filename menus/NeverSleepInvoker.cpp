/*
 * Sets the app-wide sleep timeout once, when the component starts, and keeps no state or settings
 * of its own.
 */
#include "menus/NeverSleepInvoker.hpp"

#include "platform/app/app.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"

void NeverSleepInvoker::start() {
    world().app().setSleepTimeout(engine::App::kNeverSleep);
}

void NeverSleepInvoker::describe(engine::TypeBuilder<NeverSleepInvoker>&) {}

static const engine::Registration<NeverSleepInvoker> registration("NeverSleepInvoker");
