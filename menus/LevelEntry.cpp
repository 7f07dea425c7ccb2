/*
 * Forwards the presses of one entry to the LevelSelectHandler, looked up at each press, with
 * Position telling it which entry was meant; no selection state is kept here.
 */
#include "menus/LevelEntry.hpp"

#include "core/RequireInstance.hpp"
#include "menus/LevelSelectHandler.hpp"
#include "platform/content/registry.hpp"

void LevelEntry::Click() {
    requireInstance<LevelSelectHandler>("LevelSelectHandler").LevelClick(Position);
}

void LevelEntry::PlayUsingAd() {
    requireInstance<LevelSelectHandler>("LevelSelectHandler").LevelPlayUsingAd(Position);
}

void LevelEntry::describe(engine::TypeBuilder<LevelEntry>& t) {
    t.field("Position", &LevelEntry::Position);
    t.op<&LevelEntry::Click>("Click");
    t.op<&LevelEntry::PlayUsingAd>("PlayUsingAd");
}

static const engine::Registration<LevelEntry> registration("LevelEntry");
