/*
 * Registers Level and its fields by name with the content registry, so entries can be authored as
 * data as well as built in code by LevelEntries.
 */
#include "menus/Level.hpp"

#include "platform/content/registry.hpp"

void Level::describe(engine::TypeBuilder<Level>& t) {
    t.field("Name", &Level::Name);
    t.field("LevelBtn", &Level::LevelBtn);
    t.field("LevelNum", &Level::LevelNum);
    t.field("LevelText", &Level::LevelText);
    t.field("LevelDescription", &Level::LevelDescription);
    t.field("Lock", &Level::Lock);
    t.field("Glow", &Level::Glow);
}

static const engine::Registration<Level> registration("Level");
