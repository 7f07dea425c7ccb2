#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

class World;

// What an on-screen driving button does; `None` is a plain hold button that only reports
// whether it is pressed.
enum class ButtonRole { None = 0, Gas = 1, Brake = 2, Left = 3, Right = 4 };

// An on-screen control button with a pressed state: true from pointer press to pointer release.
// The HUD's pointer routing (or the desktop, from keys) presses and releases it.
class VehicleButton : public ComponentOf<VehicleButton> {
public:
    const char* typeName() const override { return "VehicleButton"; }
    void onEnable() override;
    // A button hidden while held never sees its release.
    void onDisable() override;

    bool pressed() const { return pressed_; }
    void press() { pressed_ = true; }
    void release() { pressed_ = false; }

    // True when an enabled button of `role` in `world` is pressed.
    static bool anyPressed(const World& world, ButtonRole role);

    ButtonRole role = ButtonRole::None;

    static void describe(TypeBuilder<VehicleButton>& t);

private:
    static std::vector<VehicleButton*>& live();
    bool pressed_ = false;
};

}  // namespace engine
