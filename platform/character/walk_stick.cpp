#include "platform/character/walk_stick.hpp"

#include "platform/character/walker.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/ui/thumb_stick.hpp"

namespace engine {

void WalkStick::onDisable() {
    // Hidden under a held thumb (a cut-scene, a panel): the walker must not walk on by itself.
    // At the scene's end the walker may have gone before the stick.
    if (finger_ >= 0 || !(value_ == Vec2{})) {
        value_ = {};
        if (Walker* body = walker.get())
            body->setMoveInput({});
    }
    finger_ = -1;
}

void WalkStick::tellWalker(Vec2 value) {
    value_ = value;
    walker->setMoveInput(value);
}

void WalkStick::follow(Vec2 screen) {
    if (const std::optional<Vec2> thumb = thumbOnStick(object(), screen))
        tellWalker(*thumb);
}

void WalkStick::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0)
        return;  // one thumb on the stick
    finger_ = e.finger;
    follow(e.position);
}

void WalkStick::onPointerMove(const PointerEvent& e) {
    if (e.finger == finger_)
        follow(e.position);
}

void WalkStick::onPointerUp(const PointerEvent& e) {
    if (e.finger != finger_)
        return;
    finger_ = -1;
    tellWalker({});
}

void WalkStick::update() {
    placeKnob(object(), knob.get(), value_);
}

void WalkStick::describe(TypeBuilder<WalkStick>& t) {
    t.field("walker", &WalkStick::walker).field("knob", &WalkStick::knob);
}

static const Registration<WalkStick> registration("WalkStick");

}  // namespace engine
