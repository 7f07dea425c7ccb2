#pragma once
#include <exception>
#include <string_view>

#include "platform/authoring_error.hpp"

// Sound, particles and animation never hold progress back. A piece of presentation that meets
// a missing reference is skipped; `reported` keeps a piece that ticks over and over down to one
// error line until the caller clears it.
template <class Fn>
void presentOrSkip(std::string_view what, bool& reported, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        if (!reported)
            engine::logAbandoned(what, error);
        reported = true;
    }
}
