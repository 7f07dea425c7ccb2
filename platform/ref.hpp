#pragma once
#include <string>
#include <type_traits>

#include "platform/authoring_error.hpp"
#include "platform/entity.hpp"

namespace engine {

[[noreturn]] void throwMissingReference(const char* label);

// A checked reference to an object or component. It never dangles: once the target is
// destroyed it reads as missing. Using a missing reference through -> or * raises an
// AuthoringError, so authored references need no null checks of their own; code that expects
// a reference to be absent at times tests it with get() or its bool.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}  // NOLINT: implicit by design
    Ref(T& target) : handle_(target.handle()) {}                       // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.handle()), label_(other.label()) {}  // NOLINT

    T* get() const {
        static_assert(std::is_base_of_v<Entity, T>, "Ref<T> needs an Object or a Component type");
        return static_cast<T*>(Entity::resolve(handle_));
    }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }

    Handle handle() const { return handle_; }
    // What the content called this reference, for the error line when it turns out missing.
    const char* label() const { return label_; }
    void setLabel(const char* label) { label_ = label; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

private:
    T& checked() const {
        T* target = get();
        if (!target)
            throwMissingReference(label_);
        return *target;
    }

    Handle handle_;
    const char* label_ = nullptr;
};

}  // namespace engine
