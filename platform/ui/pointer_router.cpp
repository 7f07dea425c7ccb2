#include "platform/ui/pointer_router.hpp"

#include <cassert>
#include <exception>
#include <string>

#include "platform/authoring_error.hpp"
#include "platform/component.hpp"
#include "platform/ui/ui.hpp"

namespace engine {
namespace {

PointerHandler* activeHandler(Component& c) {
    auto* handler = dynamic_cast<PointerHandler*>(&c);
    return handler && c.isActiveAndEnabled() ? handler : nullptr;
}

bool hasHandler(const Object& o) {
    for (const auto& c : o.components())
        if (activeHandler(*c))
            return true;
    return false;
}

// Every active handler on the object, in component order; one that throws is logged and the
// others still hear the event.
template <class Fn>
void notify(Object& o, const char* what, Fn&& fn) {
    const auto& components = o.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        PointerHandler* handler = activeHandler(c);
        if (!handler)
            continue;
        try {
            fn(*handler);
        } catch (const std::exception& error) {
            logAbandoned(o.name() + "." + what, error);
        }
    }
}

}  // namespace

void PointerRouter::queue(Kind kind, int finger, Vec2 position) {
    assert(finger >= 0 && finger < kMaxFingers && "finger ids run from 0 to kMaxFingers - 1");
    if (finger < 0 || finger >= kMaxFingers)
        return;
    queue_.push_back({kind, {finger, position}});
}

bool PointerRouter::isDown(int finger) const {
    return finger >= 0 && finger < kMaxFingers && fingers_[finger].down;
}

Object* PointerRouter::pressedBy(int finger) const {
    return isDown(finger) ? fingers_[finger].pressed.get() : nullptr;
}

void PointerRouter::deliver() {
    // Events a handler causes (none today) would wait for the next frame.
    delivering_.swap(queue_);
    viewDrag_ = {};
    for (const Queued& q : delivering_) {
        switch (q.kind) {
            case Kind::Press:
                onPress(q.event);
                break;
            case Kind::Move:
                onMove(q.event);
                break;
            case Kind::Release:
                onRelease(q.event, true);
                break;
        }
    }
    delivering_.clear();
}

Object* PointerRouter::handlerAt(Vec2 position) {
    for (Object* o = ui_.raycast(position); o; o = o->parent())
        if (hasHandler(*o))
            return o;
    return nullptr;
}

void PointerRouter::dragView(Finger& finger, Vec2 position) {
    if (!finger.down || !finger.onView)
        return;
    viewDrag_ = viewDrag_ + (position - finger.at);
    finger.at = position;
}

void PointerRouter::onPress(const PointerEvent& e) {
    Finger& finger = fingers_[e.finger];
    if (finger.down) {
        // The backend lost a release: end that press without a click, and without a jump of
        // the view from where the finger was to this press.
        finger.onView = false;
        onRelease(e, false);
    }
    finger.down = true;
    // Any widget under the press keeps it off the view, a panel without a handler too: a press
    // on the coin counter is not a look around.
    finger.onView = ui_.raycast(e.position) == nullptr;
    finger.at = e.position;
    Object* target = handlerAt(e.position);
    finger.pressed = Ref<Object>(target);
    finger.inside = target != nullptr;
    if (target)
        notify(*target, "onPointerDown", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void PointerRouter::onMove(const PointerEvent& e) {
    Finger& finger = fingers_[e.finger];
    dragView(finger, e.position);
    Object* pressed = finger.pressed.get();
    if (!finger.down || !pressed || !pressed->activeInHierarchy())
        return;
    notify(*pressed, "onPointerMove", [&](PointerHandler& h) { h.onPointerMove(e); });
    if (finger.inside && handlerAt(e.position) != pressed) {
        finger.inside = false;
        notify(*pressed, "onPointerExit", [&](PointerHandler& h) { h.onPointerExit(e); });
    }
}

void PointerRouter::onRelease(const PointerEvent& e, bool click) {
    Finger& finger = fingers_[e.finger];
    if (!finger.down)
        return;
    dragView(finger, e.position);
    finger.onView = false;
    finger.down = false;
    Object* pressed = finger.pressed.get();
    finger.pressed = Ref<Object>();
    if (!pressed || !pressed->activeInHierarchy())
        return;
    notify(*pressed, "onPointerUp", [&](PointerHandler& h) { h.onPointerUp(e); });
    if (click && pressed->activeInHierarchy() && handlerAt(e.position) == pressed)
        notify(*pressed, "onPointerClick", [&](PointerHandler& h) { h.onPointerClick(e); });
}

}  // namespace engine
