#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ads {

// Where the ad service's answers come from. Where the platform has threads, from a thread of
// the service's own, as mobile ad networks call back; a platform without threads (the browser
// built without them) runs the same queue on the main thread instead. Either way an answer goes
// out only while the frame is delivering (phase 1), never in the middle of other game code,
// and in the order of its due time, then of posting.
class ServiceThread {
public:
    virtual ~ServiceThread() = default;
    // Any thread: `work` runs once delivery has reached `due`.
    virtual void post(double due, std::function<void()> work) = 0;
    // Main thread: runs everything due by `now`, including what that work posts for `now` or
    // earlier, and returns once it has run.
    virtual void deliverUntil(double now) = 0;
    // Drops undelivered work and ends the thread; nothing runs after this returns.
    virtual void stop() = 0;
};

enum class Delivery {
    OwnThread,   // a thread of the service's own (not where the platform has no threads)
    MainThread,  // the main thread runs the queue itself, at the same point of the frame
};
// Its own thread where the platform has threads.
Delivery defaultDelivery();
std::unique_ptr<ServiceThread> makeServiceThread(Delivery delivery = defaultDelivery());

// The due-ordered work of a ServiceThread; not synchronised on its own.
class TimedQueue {
public:
    void push(double due, std::function<void()> work);
    bool hasDue(double now) const;
    // The earliest due work; call only when hasDue.
    std::function<void()> pop();
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }

private:
    struct Item {
        double due;
        std::uint64_t order;
        std::function<void()> work;
    };
    std::vector<Item> items_;  // a heap, earliest first
    std::uint64_t posted_ = 0;
};

}  // namespace engine::ads
