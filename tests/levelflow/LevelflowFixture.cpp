/*
 * Registers the probe component by name, once, during static initialisation.
 */
#include "LevelflowFixture.hpp"

static const engine::Registration<levelflow_test::Probe> registration("LevelflowProbe");
