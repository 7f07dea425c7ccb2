#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/routine.hpp"

// A trail of footprints that shows the walker the way: the footprints blink in two colours,
// odd and even ones swapping every second of game time while the trail is enabled.
class FootstepsManager : public engine::ComponentOf<FootstepsManager> {
public:
    const char* typeName() const override { return "FootstepsManager"; }
    void onEnable() override;
    void onDisable() override;

    engine::Color FirstColor{1, 0, 0, 1};
    engine::Color SecondColor{1, 0.92156863f, 0.015686275f, 1};

    static void describe(engine::TypeBuilder<FootstepsManager>& t);

private:
    engine::Routine ChangeColors();
    void paint();

    // The sprites of this object and its active descendants, in hierarchy order, fetched the
    // first time the trail is enabled.
    std::vector<engine::Ref<engine::SpriteRenderer>> footSteps;
    bool fetched = false;
    float changeMaterialColorTime = 1;  // seconds of game time between two swaps
    bool togggle = true;                // even footprints in the second colour while set
};
