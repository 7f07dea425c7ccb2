/*
 * Registers Probe under the name ActivitiesProbe during static initialisation.
 */
#include "ActivitiesFixture.hpp"

static const engine::Registration<activities_test::Probe> registration("ActivitiesProbe");
