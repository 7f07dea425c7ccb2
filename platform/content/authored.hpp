#pragma once
#include <utility>

namespace engine {

namespace detail {
struct AuthoredAccess;
}

// Content that a scene file sets and the game only reads: event lists, level records, task
// lists. The game sees a const view; only the loader (and tests that author content in C++
// through the constructor) put values in.
template <class T>
class Authored {
public:
    Authored() = default;
    Authored(T value) : value_(std::move(value)) {}  // NOLINT: authored values read naturally

    const T& get() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    operator const T&() const { return value_; }  // NOLINT

private:
    friend struct detail::AuthoredAccess;
    T value_{};
};

namespace detail {
struct AuthoredAccess {
    template <class T>
    static T& value(Authored<T>& authored) {
        return authored.value_;
    }
};
template <class T>
struct IsAuthored : std::false_type {};
template <class T>
struct IsAuthored<Authored<T>> : std::true_type {
    using Inner = T;
};
}  // namespace detail

}  // namespace engine
