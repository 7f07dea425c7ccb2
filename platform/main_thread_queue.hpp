#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that another thread hands to the main thread. Any thread may post; the frame drains the
// queue once, in phase 1, in the order the work arrived. What is posted while the queue drains
// runs on the next frame, so a callback that posts again cannot hold a frame up.
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void post(std::function<void()> work);
    // Main thread only.
    void drain();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;  // swapped with posted_, so no allocation
};

}  // namespace engine
