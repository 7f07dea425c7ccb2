#pragma once
#include <vector>

#include "platform/content/type_builder.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

class World;

// What an on-screen driving button does; `None` is a plain hold button that only reports
// whether it is pressed.
enum class ButtonRole { None = 0, Gas = 1, Brake = 2, Left = 3, Right = 4 };

// An on-screen control button with a pressed state: held from a press on it until the finger
// lifts or slides off, as the widgets' pointer routing reports. Code and the desktop's keys can
// hold it too, through press() and release().
class VehicleButton : public ComponentOf<VehicleButton, Selectable> {
public:
    const char* typeName() const override { return "VehicleButton"; }
    void onEnable() override;
    // A button hidden while held never sees its release.
    void onDisable() override;

    bool pressed() const { return isPressed() || held_; }
    void press() { held_ = true; }
    void release() { held_ = false; }

    // True when an enabled button of `role` in `world` is pressed.
    static bool anyPressed(const World& world, ButtonRole role);

    ButtonRole role = ButtonRole::None;

    static void describe(TypeBuilder<VehicleButton>& t);

private:
    static std::vector<VehicleButton*>& live();
    bool held_ = false;
};

}  // namespace engine
