#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// What the ad wrappers share with the ad service's thread, which calls their handlers. Each
// copies as a fresh value: a component copied from a template shares nothing with the original.

// The ad object a wrapper holds: replaced by load answers on the service's thread, read by the
// game on the main thread.
template <class T>
class AdSlot {
public:
    AdSlot() = default;
    AdSlot(const AdSlot&) {}
    AdSlot& operator=(const AdSlot&) = delete;

    std::shared_ptr<T> get() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return held_;
    }
    void set(std::shared_ptr<T> value) {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_ = std::move(value);
    }
    // Drops the held object and hands it over, so that only one caller destroys it.
    std::shared_ptr<T> take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(held_, nullptr);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> held_;
};

// A flag set on one thread and consumed on another.
class SharedFlag {
public:
    SharedFlag() = default;
    SharedFlag(const SharedFlag&) {}
    SharedFlag& operator=(const SharedFlag&) = delete;

    void set() { value_.store(true, std::memory_order_release); }
    bool isSet() const { return value_.load(std::memory_order_acquire); }
    // True when it was set; clears it in the same step.
    bool consume() { return value_.exchange(false, std::memory_order_acq_rel); }

private:
    std::atomic<bool> value_{false};
};

// Lets the service's handlers into a component only while it lives. A handler runs with the
// gate held, so a component closing the gate as it goes waits for a handler already inside.
class CallbackGate {
public:
    CallbackGate() : state_(std::make_shared<State>()) {}
    CallbackGate(const CallbackGate&) : CallbackGate() {}
    CallbackGate& operator=(const CallbackGate&) = delete;
    ~CallbackGate() { close(); }

    void close() {
        const std::lock_guard<std::recursive_mutex> lock(state_->mutex);
        state_->open = false;
    }

    // `fn` behind the gate: calling the result runs it while the gate is open, else nothing.
    template <class Fn>
    auto guard(Fn fn) const {
        return [state = state_, fn = std::move(fn)](auto&&... args) {
            const std::lock_guard<std::recursive_mutex> lock(state->mutex);
            if (state->open)
                fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    struct State {
        std::recursive_mutex mutex;
        bool open = true;
    };
    std::shared_ptr<State> state_;
};
