/*
 * Binds the farmer record to content by field name. The quoted names are the keys, so renaming one
 * means changing the authored content too.
 */
#include "menus/Character.hpp"

#include "platform/content/registry.hpp"

void Character::describe(engine::TypeBuilder<Character>& t) {
    t.field("Name", &Character::Name);
    t.field("Speed", &Character::Speed);
    t.field("Strength", &Character::Strength);
    t.field("Agility", &Character::Agility);
    t.field("Health", &Character::Health);
    t.field("Price", &Character::Price);
    t.field("Model", &Character::Model);
    t.field("avatar", &Character::avatar);
}

static const engine::Registration<Character> registration("Character");
