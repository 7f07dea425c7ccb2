#pragma once

namespace engine {

// A key that buttons act on once per press (back, confirm, pause). SDL can hand over a quick
// tap's press and its release in one batch of events, before any frame has seen the key down,
// and a button reads only whether the key is down as its frame runs: the tap would press
// nothing. Such a release is held back until one frame has run with the key down.
class TapKey {
public:
    // The key went down or up, as the events say.
    void set(bool down) {
        if (down) {
            unseen_ = true;
            heldOver_ = false;
            held_ = true;
        } else if (unseen_) {
            heldOver_ = true;
        } else {
            held_ = false;
        }
    }
    // Once per frame, after the events and before the frame runs: a tap that the frame before
    // has seen down now comes up.
    void frame() {
        if (heldOver_ && !unseen_) {
            held_ = false;
            heldOver_ = false;
        }
        unseen_ = false;
    }
    void release() { *this = {}; }
    // Down, as the frame about to run is to see it.
    bool held() const { return held_; }

private:
    bool held_ = false;
    bool unseen_ = false;    // went down since the last frame began
    bool heldOver_ = false;  // up already, kept down for the frame that has not seen it yet
};

}  // namespace engine
