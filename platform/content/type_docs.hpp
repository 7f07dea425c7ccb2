#pragma once
#include <string>

namespace engine {

class Registry;

// The reference of every registered type for content authors, as Markdown: components with
// their fields, defaults and operations, records, enums, asset types. `farm docs` writes it to
// docs/content-types.md.
std::string describeRegisteredTypes(const Registry& registry);

}  // namespace engine
