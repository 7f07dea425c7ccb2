#include "platform/browser/browser_input.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/ui/pointer_router.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// clang-format off
// The phone's back key arrives as the browser's back: a history entry of our own is pushed, and
// each back press that pops it is counted and the entry pushed again, so the page stays open.
EM_JS(void, farm_back_listen, (), {
    if (Module.farmBack)
        return;
    Module.farmBack = { presses: 0 };
    history.pushState({ farm: true }, "");
    window.addEventListener("popstate", () => {
        Module.farmBack.presses++;
        history.pushState({ farm: true }, "");
    });
});

EM_JS(int, farm_back_take, (), {
    const back = Module.farmBack;
    if (!back || back.presses === 0)
        return 0;
    back.presses--;
    return 1;
});

// The tilt, read from the device orientation where the browser hands it out. The steering tilt
// is the lean about the axis that points away from the player, which depends on which way the
// phone is turned; -1 to 1 over this many degrees.
EM_JS(void, farm_tilt_listen, (double fullDegrees), {
    if (Module.farmTilt)
        return;
    Module.farmTilt = { value: 0, seen: false, wanted: false, waiting: false };
    const read = (event) => {
        if (event.beta === null || event.gamma === null)
            return;
        const angle = (screen.orientation && screen.orientation.angle !== undefined)
            ? screen.orientation.angle : (window.orientation || 0);
        let lean = event.gamma;
        if (angle === 90) lean = event.beta;
        else if (angle === -90 || angle === 270) lean = -event.beta;
        else if (angle === 180) lean = -event.gamma;
        Module.farmTilt.value = Math.max(-1, Math.min(1, lean / fullDegrees));
        Module.farmTilt.seen = true;
    };
    const listen = () => window.addEventListener("deviceorientation", read);
    // Some browsers (iPhones') hand the sensor out only when asked on a touch: it is asked on the
    // first touch once the player steers by tilt, so the question comes when it makes sense.
    if (window.DeviceOrientationEvent && DeviceOrientationEvent.requestPermission) {
        Module.farmTilt.waiting = true;
        const ask = () => {
            if (!Module.farmTilt.wanted)
                return;
            window.removeEventListener("touchend", ask, true);
            DeviceOrientationEvent.requestPermission()
                .then((answer) => { if (answer === "granted") listen(); })
                .catch(() => {})
                .finally(() => { Module.farmTilt.waiting = false; });
        };
        window.addEventListener("touchend", ask, true);
    } else {
        listen();
    }
});

// The tilt, or NaN while there is none yet; `wanted` says that the vehicles steer by it.
EM_JS(double, farm_tilt_read, (int wanted), {
    const tilt = Module.farmTilt;
    if (!tilt)
        return NaN;
    tilt.wanted = tilt.wanted || wanted !== 0;
    return tilt.seen ? tilt.value : NaN;
});

// Whether the player has yet to answer the browser's question for the sensor.
EM_JS(int, farm_tilt_asking, (), {
    return Module.farmTilt && Module.farmTilt.waiting ? 1 : 0;
});

EM_JS(void, farm_tilt_missing, (), {
    if (Module.farmNotice)
        Module.farmNotice("This browser gives the game no tilt: pick other driving controls " +
                          "on the pause panel.");
});
// clang-format on

constexpr double kTiltDegrees = 30.0;
// How long tilt steering waits for a first reading before the player is told there is none.
constexpr double kTiltWaitSeconds = 3.0;

// Whether the vehicles steer by tilt now.
bool steeringByTilt() {
    const VehicleSettings* settings = VehicleSettings::Instance();
    return settings && settings->inputKind == InputKind::Mobile &&
           settings->mobileInputMode == MobileInputMode::Tilt;
}

}  // namespace

BrowserInput::BrowserInput() {
    events_.reserve(kQueued);
}

void BrowserInput::listen(const char* target) {
    emscripten_set_mousedown_callback(target, this, true, &BrowserInput::onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    &BrowserInput::onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                      &BrowserInput::onMouse);
    emscripten_set_touchstart_callback(target, this, true, &BrowserInput::onTouch);
    emscripten_set_touchmove_callback(target, this, true, &BrowserInput::onTouch);
    emscripten_set_touchend_callback(target, this, true, &BrowserInput::onTouch);
    emscripten_set_touchcancel_callback(target, this, true, &BrowserInput::onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    &BrowserInput::onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &BrowserInput::onKey);
    farm_back_listen();
    farm_tilt_listen(kTiltDegrees);
}

void BrowserInput::stopListening(const char* target) {
    emscripten_set_mousedown_callback(target, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(target, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, true, nullptr);
    emscripten_set_touchend_callback(target, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, true, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

void BrowserInput::setScreen(double cssWidth, double cssHeight, int drawableWidth,
                             int drawableHeight) {
    drawableHeight_ = std::max(1, drawableHeight);
    scaleX_ = cssWidth > 0 ? drawableWidth / cssWidth : 1;
    scaleY_ = cssHeight > 0 ? drawableHeight / cssHeight : 1;
}

void BrowserInput::queue(Kind kind, int finger, double cssX, double cssY) {
    // A full queue drops moves, never a press or a release, which the widgets must see paired.
    if (events_.size() >= kQueued && kind == Kind::Move)
        return;
    const Vec2 at{static_cast<float>(cssX * scaleX_),
                  static_cast<float>(drawableHeight_ - cssY * scaleY_)};
    if (events_.size() >= kQueued) {
        // The latest move makes room; with none there, the queue is all presses and releases
        // of fingers that cannot be down at once, and this one is dropped.
        const auto move = std::find_if(events_.rbegin(), events_.rend(),
                                       [](const PointerEvent& e) { return e.kind == Kind::Move; });
        if (move == events_.rend())
            return;
        events_.erase(std::next(move).base());
    }
    events_.push_back({kind, finger, at});
}

int BrowserInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<BrowserInput*>(self);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return 0;
    // The window's mouse-up and moves come relative to the page; the canvas fills the page.
    const double x = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? event->targetX : event->clientX;
    const double y = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? event->targetY : event->clientY;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            input.queue(Kind::Press, 0, x, y);
            input.down_[0] = true;
            return 1;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (!input.down_[0])
                return 0;
            input.queue(Kind::Release, 0, x, y);
            input.down_[0] = false;
            return 0;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (input.down_[0])
                input.queue(Kind::Move, 0, x, y);
            return 0;
        default:
            return 0;
    }
}

// Finger 0 is the mouse; touches take 1 to 9 while they are down.
int BrowserInput::fingerSlot(long touch, bool allocate) {
    for (std::size_t i = 1; i < touches_.size(); ++i)
        if (touches_[i] == touch + 1)
            return static_cast<int>(i);
    if (!allocate)
        return -1;
    for (std::size_t i = 1; i < touches_.size(); ++i)
        if (touches_[i] == 0) {
            touches_[i] = touch + 1;
            return static_cast<int>(i);
        }
    return -1;
}

int BrowserInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static_cast<BrowserInput*>(self)->touch(type, *event);
    // Taken here: no scrolling, no zoom, and no mouse events made up from the touches.
    return 1;
}

void BrowserInput::touch(int type, const EmscriptenTouchEvent& event) {
    const int count = std::clamp(event.numTouches, 0, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        if (!point.isChanged)
            continue;
        const auto x = static_cast<double>(point.targetX);
        const auto y = static_cast<double>(point.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (const int slot = fingerSlot(point.identifier, true); slot > 0) {
                queue(Kind::Press, slot, x, y);
                down_[static_cast<std::size_t>(slot)] = true;
            }
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (const int slot = fingerSlot(point.identifier, false); slot > 0)
                queue(Kind::Move, slot, x, y);
        } else if (const int slot = fingerSlot(point.identifier, false); slot > 0) {
            queue(Kind::Release, slot, x, y);
            touches_[static_cast<std::size_t>(slot)] = 0;
            down_[static_cast<std::size_t>(slot)] = false;
        }
    }
}

bool BrowserInput::key(const char* code, bool down) {
    using Key = DriveKeys::Key;
    struct Binding {
        const char* code;
        Key key;
    };
    static constexpr Binding kBindings[] = {
        {"ArrowUp", Key::Up},       {"KeyW", Key::Up},        {"ArrowDown", Key::Down},
        {"KeyS", Key::Down},        {"ArrowLeft", Key::Left}, {"KeyA", Key::Left},
        {"ArrowRight", Key::Right}, {"KeyD", Key::Right},     {"ShiftLeft", Key::Run},
        {"ShiftRight", Key::Run},   {"Escape", Key::Back},    {"BrowserBack", Key::Back},
    };
    for (const Binding& binding : kBindings)
        if (std::strcmp(binding.code, code) == 0) {
            keys_.set(binding.key, down);
            return true;
        }
    return false;
}

int BrowserInput::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<BrowserInput*>(self);
    if (event->repeat)
        return 1;
    // Keys the game uses are kept from the page (no scrolling on the arrows); others pass on.
    return input.key(event->code, type == EMSCRIPTEN_EVENT_KEYDOWN) ? 1 : 0;
}

void BrowserInput::deliver(World& world, const std::vector<Walker*>& walkers,
                           double realDeltaTime) {
    PointerRouter& router = world.ui().pointer();
    for (const PointerEvent& event : events_) {
        switch (event.kind) {
            case Kind::Press:
                router.press(event.finger, event.at);
                break;
            case Kind::Move:
                router.move(event.finger, event.at);
                break;
            case Kind::Release:
                router.release(event.finger, event.at);
                break;
        }
    }
    events_.clear();

    // A back press is held for one frame, the way a key is pressed and let go.
    if (backHeldForFrame_) {
        keys_.set(DriveKeys::Key::Back, false);
        backHeldForFrame_ = false;
    } else if (farm_back_take()) {
        keys_.set(DriveKeys::Key::Back, true);
        backHeldForFrame_ = true;
    }
    const bool byTilt = steeringByTilt();
    if (const double tilt = farm_tilt_read(byTilt ? 1 : 0); !std::isnan(tilt)) {
        keys_.setSensorTilt(static_cast<float>(tilt));
    } else if (!byTilt || farm_tilt_asking()) {
        tiltWaited_ = 0;
    } else if (tiltWaited_ < kTiltWaitSeconds) {
        // Without a sensor (or the player's leave to read it) tilt steering cannot steer at all.
        tiltWaited_ += realDeltaTime;
        if (tiltWaited_ >= kTiltWaitSeconds)
            farm_tilt_missing();
    }
    keys_.apply(walkers, realDeltaTime);
}

void BrowserInput::releaseAll(World& world) {
    PointerRouter& router = world.ui().pointer();
    events_.clear();
    for (std::size_t finger = 0; finger < kFingers; ++finger)
        if (down_[finger]) {
            // Let go far off the screen, so the widget under the finger takes it as no click.
            router.release(static_cast<int>(finger), Vec2{-1.0e4f, -1.0e4f});
            down_[finger] = false;
        }
    touches_.fill(0);
    keys_.releaseAll();
    backHeldForFrame_ = false;
}

}  // namespace engine
