/*
 * Registers the rectangle banner under its type name during static initialisation.
 */
#include "ads/RectBannerScript.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<RectBannerScript> registration("RectBannerScript");
