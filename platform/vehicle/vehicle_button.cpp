/*
 * Tracks the enabled driving buttons and answers whether one of a given role is pressed. Enabling
 * adds a button to a list shared by all worlds and disabling takes it out, so the list holds no
 * hidden button. A press counts whether it comes from the pointer state or from the hold set by
 * code.
 */
#include "platform/vehicle/vehicle_button.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {

std::vector<VehicleButton*>& VehicleButton::live() {
    static std::vector<VehicleButton*> buttons;
    return buttons;
}

void VehicleButton::onEnable() {
    live().push_back(this);
}

void VehicleButton::onDisable() {
    Selectable::onDisable();
    // Otherwise a hold set through press() would still count when the button is next enabled.
    held_ = false;
    auto& buttons = live();
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

bool VehicleButton::anyPressed(const World& world, ButtonRole role) {
    // Several buttons may share a role; one pressed is enough. The world test keeps a button in
    // another world from counting.
    for (const VehicleButton* button : live())
        if (button->role == role && button->pressed() && &button->world() == &world)
            return true;
    return false;
}

void VehicleButton::describe(TypeBuilder<VehicleButton>& t) {
    describeSelectable(t);
    t.field("role", &VehicleButton::role)
        .op<&VehicleButton::press>("Press")
        .op<&VehicleButton::release>("Release");
}

static const Registration<VehicleButton> registration("VehicleButton");
static const Registration<ButtonRole> buttonRole("ButtonRole", [](auto& t) {
    t.values({{"None", ButtonRole::None},
              {"Gas", ButtonRole::Gas},
              {"Brake", ButtonRole::Brake},
              {"Left", ButtonRole::Left},
              {"Right", ButtonRole::Right}});
});

}  // namespace engine
