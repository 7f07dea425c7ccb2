#pragma once

namespace engine {

class Object;

// After World::instantiate has copied `original`'s subtree into `copy`: every reference inside
// the copy's components that points into the original subtree (an object, a component, an
// action's target or argument) is pointed at the matching object or component of the copy.
// References to anything outside the subtree stay as they were. Fields are found through the
// registry, so only registered components are visited.
void remapCopiedReferences(const Object& original, Object& copy);

}  // namespace engine
