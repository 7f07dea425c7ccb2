#include "platform/character/walk_stick.hpp"

#include <algorithm>
#include <cmath>

#include "platform/character/walker.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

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
    const Rect rect = world().ui().placeOf(object()).rect;
    const float radius = 0.5f * std::min(rect.width(), rect.height());
    if (radius <= 0)
        return;
    Vec2 offset = (screen - (rect.min + rect.max) * 0.5f) * (1.0f / radius);
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > 1.0f)
        offset = offset * (1.0f / length);
    tellWalker(offset);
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
    Object* thumb = knob.get();
    const RectLayout* own = object().getComponent<RectLayout>();
    RectLayout* place = thumb ? thumb->getComponent<RectLayout>() : nullptr;
    if (!own || !place)
        return;
    const float radius = 0.5f * std::min(own->sizeDelta.x, own->sizeDelta.y);
    place->anchoredPosition = value_ * radius;
}

void WalkStick::describe(TypeBuilder<WalkStick>& t) {
    t.field("walker", &WalkStick::walker).field("knob", &WalkStick::knob);
}

static const Registration<WalkStick> registration("WalkStick");

}  // namespace engine
