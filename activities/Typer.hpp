#pragma once
#include <string>

#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/routine.hpp"

// A typewriter on a text label: types a text into the label on its own object one character at
// a time. Dialogue lines and the level objective are typed through one of these.
class Typer : public engine::ComponentOf<Typer> {
public:
    const char* typeName() const override { return "Typer"; }

    float CharacterTimeGap = 0.04f;  // seconds of game time between two characters
    engine::Authored<GameplayEvent> OnTypeComplete;

    // Starts typing `text` on this typer; a line already being typed goes on beside it.
    void TypeText(const std::string& text);
    // The typing routine itself, for callers that start it on this typer themselves. It clears
    // the label, then adds one text unit per gap, and plays OnTypeComplete after the last gap.
    engine::Routine WriteText(std::string words);
    // Ends every line being typed; the label keeps what was typed so far.
    void stopTyping();

    static void describe(engine::TypeBuilder<Typer>& t);
};
