#pragma once
#include <cstdint>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/pointer.hpp"

namespace engine {

struct TintColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A widget the player presses: buttons, hold buttons, sliders. It is pressed from a press on it
// until that finger is released or leaves it, or the widget stops being interactable or
// enabled; coming back over it does not press it again. A widget that is not interactable
// still catches the pointer (it blocks what is under it) but ignores it. The tint shows the
// state; the desktop multiplies it into the graphic's colour.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isPressed() const { return fingers_ != 0; }
    // A key held on the widget, as a finger of its own would hold it (KeyButton on a hold
    // button): it presses only an interactable, enabled widget and lets go like a finger.
    void setKeyHeld(bool held);
    Color currentTint() const;

    TintColors tint;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

protected:
    template <class Builder>
    static void describeSelectable(Builder& t) {
        t.field("interactable", &Selectable::interactable_).field("tint", &Selectable::tint);
    }
    // Called when the pressed state changes either way.
    virtual void onPressedChanged() {}

private:
    void release(int finger);
    void releaseAll();

    bool interactable_ = true;
    std::uint32_t fingers_ = 0;  // one bit per finger holding the widget down
};

}  // namespace engine
