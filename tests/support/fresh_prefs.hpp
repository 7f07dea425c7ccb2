#pragma once
#include "platform/prefs.hpp"

namespace testing_support {

// A fresh install for the lifetime of the object: an empty store of its own takes the saved
// preferences, and the store before it comes back afterwards.
struct FreshPrefs {
    FreshPrefs() : previous(engine::Prefs::setStore(&store)) {}
    ~FreshPrefs() { engine::Prefs::setStore(previous); }
    FreshPrefs(const FreshPrefs&) = delete;
    FreshPrefs& operator=(const FreshPrefs&) = delete;

    engine::MemoryPrefStore store;
    engine::PrefStore* previous;
};

}  // namespace testing_support
