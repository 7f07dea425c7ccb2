/*
 * Registers the two string fields of a help entry by name, for the content system.
 */
#include "ui/HelpText.hpp"

#include "platform/content/registry.hpp"

void HelpText::describe(engine::TypeBuilder<HelpText>& t) {
    t.field("Name", &HelpText::Name);
    t.field("Description", &HelpText::Description);
}

static const engine::Registration<HelpText> registration("HelpText");
