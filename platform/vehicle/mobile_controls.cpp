/*
 * Keeps the on-screen driving controls in step with the scene's shared settings. Each update
 * compares the input kind and mode with the pair last applied, and a difference, or the first
 * update, runs the refresh. That records the new pair, deactivates what the mode doesn't list and
 * then activates what it does. Since an unchanged pair returns early, an object shown or hidden by
 * other code stays so until the next change or an explicit refresh.
 */
#include "platform/vehicle/mobile_controls.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/object.hpp"

namespace engine {

void MobileControls::update() {
    const VehicleSettings* settings = VehicleSettings::Instance();
    const InputKind kind = settings ? settings->inputKind : InputKind::Keyboard;
    const MobileInputMode mode = settings ? settings->mobileInputMode : MobileInputMode::Buttons;
    if (applied_ && kind == appliedKind_ && mode == appliedMode_)
        return;
    refresh();
}

void MobileControls::refresh() {
    const VehicleSettings* settings = VehicleSettings::Instance();
    appliedKind_ = settings ? settings->inputKind : InputKind::Keyboard;
    appliedMode_ = settings ? settings->mobileInputMode : MobileInputMode::Buttons;
    applied_ = true;
    const std::vector<Ref<Object>>* shown = shownIn(appliedKind_, appliedMode_);
    // Hidden first, so an object listed for this mode and another ends up shown. A missing
    // entry is reported once: the mode counts as applied before the lists are walked.
    for (const auto* list : {&buttons, &tilt, &wheel, &joystick})
        for (const Ref<Object>& object : *list)
            if (!listedIn(shown, *object))
                object->setActive(false);
    if (shown)
        for (const Ref<Object>& object : *shown)
            object->setActive(true);
}

const std::vector<Ref<Object>>* MobileControls::shownIn(InputKind kind,
                                                        MobileInputMode mode) const {
    // Null stands for an empty list: listedIn then answers false for each object, so refresh hides
    // all four lists and shows nothing.
    if (kind == InputKind::Keyboard)
        return nullptr;
    switch (mode) {
        case MobileInputMode::Buttons:
            return &buttons;
        case MobileInputMode::Tilt:
            return &tilt;
        case MobileInputMode::SteeringWheel:
            return &wheel;
        case MobileInputMode::Joystick:
            return &joystick;
    }
    // Reached only when the mode holds a number outside the four enumerators; it is then treated
    // like the keyboard.
    return nullptr;
}

// Compares addresses, so an object counts as listed whichever list its reference came from.
bool MobileControls::listedIn(const std::vector<Ref<Object>>* list, const Object& object) const {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const Ref<Object>& o) { return o.get() == &object; });
}

void MobileControls::describe(TypeBuilder<MobileControls>& t) {
    t.field("buttons", &MobileControls::buttons)
        .field("tilt", &MobileControls::tilt)
        .field("wheel", &MobileControls::wheel)
        .field("joystick", &MobileControls::joystick)
        .op<&MobileControls::refresh>("Refresh");
}

static const Registration<MobileControls> registration("MobileControls");

}  // namespace engine
