#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raised when authored content is wrong at run time: a reference to nothing, an index outside
// an authored list. The frame loop, the routine runner and the action invoker catch it, write
// one error line and abandon only the operation that met it.
class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwIndexOutOfRange(std::string_view list, long long index, std::size_t size);

// Element `index` of an authored list, or an AuthoringError that names the list.
template <class T>
const T& authoredAt(const std::vector<T>& list, long long index, std::string_view listName) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throwIndexOutOfRange(listName, index, list.size());
    return list[static_cast<std::size_t>(index)];
}

// Runs `fn`; an authoring error (or any other std::exception escaping content-driven code) is
// written as one error line prefixed with `context`, and the caller goes on.
template <class Fn>
bool guarded(std::string_view context, Fn&& fn);

void logAbandoned(std::string_view context, const std::exception& error);

template <class Fn>
bool guarded(std::string_view context, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        logAbandoned(context, error);
        return false;
    }
}

}  // namespace engine
