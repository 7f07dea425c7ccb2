/*
 * Filters trigger callbacks by the other collider's tag and hands the matching event list to the
 * game manager. Enter, stay and exit share the same tag test, and a missing manager means the list
 * is skipped.
 */
#include "levelflow/TriggerHandler.hpp"

#include <algorithm>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"
#include "ui/SoundHandler.hpp"

namespace {

void play(const GameplayEvents& events) {
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(events);
}

}  // namespace

bool TriggerHandler::isTagged(const engine::Collider& other) const {
    const std::string& tag = other.object().tag();
    // Whole-string, case-sensitive match against any listed tag; an empty list matches nothing.
    return std::find(CompareTags->begin(), CompareTags->end(), tag) != CompareTags->end();
}

void TriggerHandler::onTriggerEnter(engine::Collider& other) {
    if (!isTagged(other))
        return;
    play(TriggerEnterEvents);
    // Independent of the game manager: the sound is requested even if the list could not be
    // played.
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Batch, false);
}

// Starts the list anew on each callback, so a collider reported for 10 steps starts it 10 times.
void TriggerHandler::onTriggerStay(engine::Collider& other) {
    if (isTagged(other))
        play(TriggerStayEvents);
}

void TriggerHandler::onTriggerExit(engine::Collider& other) {
    if (isTagged(other))
        play(TriggerExitEvents);
}

void TriggerHandler::describe(engine::TypeBuilder<TriggerHandler>& t) {
    t.field("CompareTags", &TriggerHandler::CompareTags);
    t.field("TriggerEnterEvents", &TriggerHandler::TriggerEnterEvents);
    t.field("TriggerStayEvents", &TriggerHandler::TriggerStayEvents);
    t.field("TriggerExitEvents", &TriggerHandler::TriggerExitEvents);
}

static const engine::Registration<TriggerHandler> registration("TriggerHandler");
