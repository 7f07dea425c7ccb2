#pragma once
#include <string>
#include <vector>

#include "platform/prefs.hpp"

namespace farm {

// The entries as one JSON object on one line, keys in the order given (the store's is sorted):
// integers as integers, floats as the shortest number that reads back as the same float, always
// with a decimal point or an exponent so a reader can tell the two apart. A float that is not a
// finite number has no JSON form and is written null.
std::string prefsJson(const std::vector<engine::PrefStore::Entry>& entries);

}  // namespace farm
