#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Scene files name objects by path: "@Farm/Tractor" from the scene's root objects, "@./Arrow"
// and "@../Gate" from the object that holds the reference, "@." for that object itself. A
// component is its object's path, a colon and its registered type: "@Farm/Tractor:Vehicle".
struct ReferenceText {
    std::string_view path;
    std::string_view type;  // empty for an object reference
};

// False when `text` is not written as a reference (it does not start with '@').
bool splitReference(std::string_view text, ReferenceText& out);

// The object at `path`, or null with `error` saying which step failed and what was there.
Object* findByPath(std::string_view path, const std::vector<Object*>& roots, Object* holder,
                   std::string& error);

inline constexpr std::size_t kMaxObjectNameBytes = 200;
// Why `name` cannot name an object in a path, or empty when it can.
std::string objectNameProblem(std::string_view name);

// The path of `object` from its scene's roots, for messages and labels.
std::string pathOf(const Object& object);

}  // namespace engine
