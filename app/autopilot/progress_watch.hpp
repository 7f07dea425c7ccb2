#pragma once
#include <cstdint>

namespace farm::autopilot {

// How long the screen has shown no sign of the level moving on. A sign is any change in what
// the bot folds into one number per look: the panels and buttons shown, the progress texts,
// the patches worked, the goal marker.
class ProgressWatch {
public:
    void restart(double now) {
        since_ = now;
        started_ = false;
    }
    // True when `signature` differs from the last look's: the quiet time starts again.
    bool observe(std::uint64_t signature, double now) {
        if (started_ && signature == last_)
            return false;
        last_ = signature;
        started_ = true;
        since_ = now;
        return true;
    }
    double quietFor(double now) const { return now - since_; }

private:
    std::uint64_t last_ = 0;
    double since_ = 0;
    bool started_ = false;
};

}  // namespace farm::autopilot
