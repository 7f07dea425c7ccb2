#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/ui/pointer.hpp"

namespace engine {

class Walker;

// The on-screen stick that walks the character on a touch screen, on its widget: where the
// thumb is, x right and y forward, within the unit circle whose rim is the widget's edge, is the
// walker's move input (relative to the walking camera, as the keys are). A finger pressed on it
// moves the thumb; lifting it, or the stick being hidden, stops the walker. It writes the walker
// only when the thumb moves, so the keys walk him as before while it is untouched.
class WalkStick : public ComponentOf<WalkStick>, public PointerHandler {
public:
    const char* typeName() const override { return "WalkStick"; }
    void onDisable() override;
    void update() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    Vec2 value() const { return value_; }

    Ref<Walker> walker;
    // The thumb's picture, a widget inside the stick's: moved to where the thumb is.
    Ref<Object> knob;

    static void describe(TypeBuilder<WalkStick>& t);

private:
    void follow(Vec2 screen);
    void tellWalker(Vec2 value);

    Vec2 value_{};
    int finger_ = -1;
};

}  // namespace engine
