#pragma once
#include <string_view>

namespace farm::autopilot {

// What pressing a button would do, as a player reads it from its label (or, for an icon, from
// the name its author gave it).
enum class ButtonKind {
    Next,     // on to the next level (on the complete panel)
    Forward,  // closes a panel or moves the level on: OK, CLOSE, CONTINUE, SKIP, ...
    Repeat,   // pressed again and again while shown: the axe's HIT
    Replay,   // plays the level again: only after losing it
    Avoid,    // leaves the level, pauses, changes settings or asks for an ad
    Unknown,  // nothing a player could tell from the words
};

// `label` is the button's visible text (may be empty), `name` its object's name. Words that
// warn (HOME, PAUSE, AD, ...) win over words that invite; the label speaks before the name.
ButtonKind classifyButton(std::string_view label, std::string_view name);

}  // namespace farm::autopilot
