#pragma once
#include <array>
#include <vector>

#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/ui/pointer.hpp"

namespace engine {

class Ui;

// Takes the backend's pointer events as they come and hands them to the widgets in the input
// phase of the next frame, in the order they came. A press goes to the widget under it (see
// PointerHandler for which one); that widget then hears the finger's moves, its leaving (once)
// and its release, and a click when the release is over it again. A widget that is inactive or
// gone by then hears nothing more. A press over no widget at all is on the 3D view: what that
// finger moves until its release is the view's drag (the walking camera turns with it), while
// the other fingers keep working their widgets.
class PointerRouter {
public:
    static constexpr int kMaxFingers = 10;

    explicit PointerRouter(Ui& ui) : ui_(ui) {}

    void press(int finger, Vec2 position) { queue(Kind::Press, finger, position); }
    void move(int finger, Vec2 position) { queue(Kind::Move, finger, position); }
    void release(int finger, Vec2 position) { queue(Kind::Release, finger, position); }

    // The frame's input phase.
    void deliver();

    enum class Kind { Press, Move, Release };
    struct Queued {
        Kind kind;
        PointerEvent event;
    };
    // The events waiting for the next input phase, oldest first (what a recording keeps), and
    // their dropping (a replay puts its own in their place).
    const std::vector<Queued>& pending() const { return queue_; }
    void dropPending() { queue_.clear(); }

    bool isDown(int finger) const;
    // The object the finger pressed, while it is down.
    Object* pressedBy(int finger) const;
    // The object that handles the pointer at `position`: the raycast hit, or its nearest
    // ancestor with an active handler.
    Object* handlerAt(Vec2 position);
    // How far, in pixels, the fingers pressed on the bare view moved in the last input phase.
    Vec2 viewDrag() const { return viewDrag_; }

private:
    struct Finger {
        bool down = false;
        bool inside = false;
        bool onView = false;  // pressed over no widget
        Vec2 at{};            // where it was last seen, while on the view
        Ref<Object> pressed;
    };

    void queue(Kind kind, int finger, Vec2 position);
    void dragView(Finger& finger, Vec2 position);
    void onPress(const PointerEvent& e);
    void onMove(const PointerEvent& e);
    void onRelease(const PointerEvent& e, bool click);
    Ui& ui_;
    std::vector<Queued> queue_;
    std::vector<Queued> delivering_;
    std::array<Finger, kMaxFingers> fingers_{};
    Vec2 viewDrag_{};
};

}  // namespace engine
