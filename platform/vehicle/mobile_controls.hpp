#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace engine {

class Object;

// The on-screen driving controls that belong to the chosen mobile input mode: the objects listed
// for the mode of the scene's shared settings are shown and those listed only for other modes
// are hidden, whenever the mode or the input kind changes (and once at the first update). With
// the keyboard kind, or no settings, every listed object is hidden. An object may be listed for
// several modes (the pedals serve the buttons, the tilt and the wheel alike).
class MobileControls : public ComponentOf<MobileControls> {
public:
    const char* typeName() const override { return "MobileControls"; }
    void update() override;
    // Shows the current mode's controls now, even if nothing changed.
    void refresh();

    std::vector<Ref<Object>> buttons;
    std::vector<Ref<Object>> tilt;
    std::vector<Ref<Object>> wheel;
    std::vector<Ref<Object>> joystick;

    static void describe(TypeBuilder<MobileControls>& t);

private:
    // The objects shown in `mode`; empty for the keyboard.
    const std::vector<Ref<Object>>* shownIn(InputKind kind, MobileInputMode mode) const;
    bool listedIn(const std::vector<Ref<Object>>* list, const Object& object) const;

    bool applied_ = false;
    InputKind appliedKind_ = InputKind::Keyboard;
    MobileInputMode appliedMode_ = MobileInputMode::Buttons;
};

}  // namespace engine
