/*
 * Copies a template's prototype through the world that the parent belongs to.
 */
#include "platform/content/template_ref.hpp"

#include "platform/world.hpp"

namespace engine {

Object& TemplateRef::instantiate(Object& parent) const {
    return parent.world().instantiate(*prototype_, &parent);
}

}  // namespace engine
