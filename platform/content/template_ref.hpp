#pragma once
#include "platform/object.hpp"
#include "platform/ref.hpp"

namespace engine {

// An authored reference to a template of the scene file (a prefab). The template's prototype is
// built once, in a side scene that never wakes; instantiate copies it, remapping references that
// point inside the copy.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(Ref<Object> prototype) : prototype_(prototype) {}

    // A copy under `parent`, woken and enabled at once when it lands active in a loaded scene.
    Object& instantiate(Object& parent) const;
    const Object& prototype() const { return *prototype_; }
    explicit operator bool() const { return static_cast<bool>(prototype_); }
    const Ref<Object>& reference() const { return prototype_; }

private:
    Ref<Object> prototype_;
};

}  // namespace engine
