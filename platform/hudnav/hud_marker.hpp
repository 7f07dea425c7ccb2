#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

class World;

// A HUD navigation marker: a goal in the world that the HUD points the player to. It counts
// while its object is active, the component enabled and its own active flag set.
class HudMarker : public ComponentOf<HudMarker> {
public:
    const char* typeName() const override { return "HudMarker"; }
    void onEnable() override;
    void onDisable() override;

    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    Vec3 position() const;

    // The first counting marker of `world` in the order they came into play, or null.
    static const HudMarker* activeMarker(const World& world);
    // The active marker's position; false when there is none.
    static bool activeMarkerPosition(const World& world, Vec3& position);

    static void describe(TypeBuilder<HudMarker>& t);

private:
    bool active_ = true;
};

}  // namespace engine
