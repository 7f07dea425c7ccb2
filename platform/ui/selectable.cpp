/*
 * Tracks which fingers hold a widget down as bits of one mask, pressed while any bit is set.
 * Presses add a bit, exits and releases clear it, and onPressedChanged runs only when the mask
 * turns from empty to non-empty or back.
 */
#include "platform/ui/selectable.hpp"

#include "platform/content/registry.hpp"

namespace engine {

static const Registration<TintColors> tintRegistration("TintColors", [](auto& t) {
    t.field("normal", &TintColors::normal)
        .field("pressed", &TintColors::pressed)
        .field("disabled", &TintColors::disabled);
});

namespace {
// An id outside 0 to 31 gives no bit and so changes nothing; shifting by it would be undefined.
std::uint32_t bitOf(int finger) {
    return finger >= 0 && finger < 32 ? 1u << finger : 0u;
}
constexpr int kKeyFinger = 31;  // past every finger the pointer router hands out
}  // namespace

void Selectable::setInteractable(bool interactable) {
    // Set before the release, so onPressedChanged already sees the new state.
    interactable_ = interactable;
    if (!interactable)
        releaseAll();
}

Color Selectable::currentTint() const {
    if (!interactable_)
        return tint.disabled;
    return isPressed() ? tint.pressed : tint.normal;
}

void Selectable::onPointerDown(const PointerEvent& e) {
    if (!interactable_ || !isActiveAndEnabled())
        return;
    bool was = isPressed();
    fingers_ |= bitOf(e.finger);
    // A second finger on a pressed widget adds its bit without another notification.
    if (!was && isPressed())
        onPressedChanged();
}

void Selectable::setKeyHeld(bool held) {
    if (held)
        onPointerDown({kKeyFinger, {}});
    else
        release(kKeyFinger);
}

void Selectable::onPointerExit(const PointerEvent& e) {
    release(e.finger);
}

void Selectable::onPointerUp(const PointerEvent& e) {
    release(e.finger);
}

void Selectable::onDisable() {
    releaseAll();
}

void Selectable::release(int finger) {
    bool was = isPressed();
    fingers_ &= ~bitOf(finger);
    if (was && !isPressed())
        onPressedChanged();
}

void Selectable::releaseAll() {
    bool was = isPressed();
    fingers_ = 0;
    if (was)
        onPressedChanged();
}

}  // namespace engine
