#include "platform/ads/service_thread.hpp"

#include <algorithm>
#include <limits>

#include "platform/authoring_error.hpp"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define FARM_ADS_NO_THREADS 1
#else
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace engine::ads {
namespace {

// std::push_heap keeps the largest on top: "later" compares greater.
bool later(double dueA, std::uint64_t orderA, double dueB, std::uint64_t orderB) {
    return dueA != dueB ? dueA > dueB : orderA > orderB;
}

// Without threads the main thread runs the queue itself, at the same point of the frame.
class QueueOnMainThread final : public ServiceThread {
public:
    void post(double due, std::function<void()> work) override {
        if (!stopped_)
            queue_.push(due, std::move(work));
    }
    void deliverUntil(double now) override {
        while (!stopped_ && queue_.hasDue(now))
            guarded("ad service", queue_.pop());
    }
    void stop() override {
        stopped_ = true;
        queue_.clear();
    }

private:
    TimedQueue queue_;
    bool stopped_ = false;
};

#ifndef FARM_ADS_NO_THREADS

// A worker that runs due work while the main thread waits in deliverUntil. The worker starts
// with the first post, so a world that never asks for an ad has no extra thread.
class OwnThread final : public ServiceThread {
public:
    ~OwnThread() override { stop(); }

    void post(double due, std::function<void()> work) override {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_)
            return;
        queue_.push(due, std::move(work));
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }

    void deliverUntil(double now) override {
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopped_ || !queue_.hasDue(now))
            return;  // the usual frame: nothing due, no round trip to the worker
        until_ = now;
        ++round_;
        wake_.notify_one();
        idle_.wait(lock, [&] { return doneRound_ == round_ || stopped_; });
    }

    void stop() override {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        idle_.notify_all();
        if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
            worker_.join();
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopped_ || doneRound_ != round_; });
            if (stopped_)
                return;
            while (!stopped_ && queue_.hasDue(until_)) {
                std::function<void()> work = queue_.pop();
                lock.unlock();
                guarded("ad service", work);  // may post again, which takes the lock
                work = nullptr;
                lock.lock();
            }
            doneRound_ = round_;
            idle_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    TimedQueue queue_;
    double until_ = -std::numeric_limits<double>::infinity();
    std::uint64_t round_ = 0;
    std::uint64_t doneRound_ = 0;
    bool stopped_ = false;
    std::thread worker_;
};

#endif

}  // namespace

void TimedQueue::push(double due, std::function<void()> work) {
    items_.push_back({due, posted_++, std::move(work)});
    std::push_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return later(a.due, a.order, b.due, b.order);
    });
}

bool TimedQueue::hasDue(double now) const {
    return !items_.empty() && items_.front().due <= now;
}

std::function<void()> TimedQueue::pop() {
    std::pop_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return later(a.due, a.order, b.due, b.order);
    });
    std::function<void()> work = std::move(items_.back().work);
    items_.pop_back();
    return work;
}

Delivery defaultDelivery() {
#ifdef FARM_ADS_NO_THREADS
    return Delivery::MainThread;
#else
    return Delivery::OwnThread;
#endif
}

std::unique_ptr<ServiceThread> makeServiceThread(Delivery delivery) {
#ifndef FARM_ADS_NO_THREADS
    if (delivery == Delivery::OwnThread)
        return std::make_unique<OwnThread>();
#endif
    (void)delivery;
    return std::make_unique<QueueOnMainThread>();
}

}  // namespace engine::ads
