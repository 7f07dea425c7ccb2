#pragma once

// Looks once, when the saved preferences have been opened, at every entry kept through
// StaticVariables and writes one error line for each it cannot use as stored: a value of the wrong
// kind (it reads as the default), a volume that is not a number from 0 to 1, a steering sensitivity
// that is not a number from 0.25 to 2, a negative coin balance, fewer than one unlocked level, an
// ownership mark other than 0 or 1. Nothing is changed or removed: the line keeps the stored value
// on record, and the value stays until the game next saves that setting.
//
// Values checked where they are used against the content (the selected level, character,
// vehicle, control mode and quality) are reported there instead, so each fault is said once.
void reportUnusableSaves();
