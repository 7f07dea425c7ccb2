#include "platform/main_thread_queue.hpp"

#include "platform/authoring_error.hpp"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    const std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (posted_.empty())
            return;
        running_.swap(posted_);
    }
    // Run without the lock: the work may post again (that lands on the next frame).
    for (auto& work : running_)
        guarded("work handed to the main thread", work);
    running_.clear();
}

}  // namespace engine
