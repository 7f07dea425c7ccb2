/*
 * Registers the names of both controller types with the content registry during static
 * initialisation.
 */
#include "core/ControllerType.hpp"

#include "platform/content/registry.hpp"

static const engine::Registration<ControllerType> registration("ControllerType", [](auto& t) {
    t.values({{"ThirdPerson", ControllerType::ThirdPerson}, {"Car", ControllerType::Car}});
});
