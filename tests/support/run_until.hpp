#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/world.hpp"

namespace testing_support {

// Runs frames until `done`; false, with a failure naming `what`, when `maxFrames` frames pass
// without it.
inline bool runFramesUntil(engine::World& world, const std::function<bool()>& done, int maxFrames,
                           const char* what) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        world.runFrame();
    }
    if (done())
        return true;
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << what;
    return false;
}

}  // namespace testing_support
