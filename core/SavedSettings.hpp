#pragma once

namespace engine {
class World;
}

// Puts the settings the player saved into effect where the platform reads them: the quality
// picks the render quality, the sensitivity how strongly the analogue controls steer (when the
// scene has vehicle settings). A stored quality outside 0..2 writes one error line and draws
// at medium quality; what is stored is left as it is.
void applySavedSettings(engine::World& world);

// A saved volume as the speakers take it: held to 0..1, and 1 (as on a fresh install) for a
// value that is not a number, which would otherwise turn the whole mix into noise.
float playableVolume(float saved);
// A saved sensitivity as the controls take it: 1 for a value that is not a number.
float usableSensitivity(float saved);
