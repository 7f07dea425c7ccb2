#pragma once
#include <string>

#include "platform/authoring_error.hpp"

// The registered manager that a scene must hold. Its absence is an authoring error: the
// operation that needed it is abandoned with one error line naming the manager.
template <class Manager>
Manager& requireInstance(const char* managerName) {
    if (Manager* instance = Manager::Instance())
        return *instance;
    throw engine::AuthoringError(std::string("the scene has no ") + managerName);
}
