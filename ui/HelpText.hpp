#pragma once
#include <string>

#include "platform/content/type_builder.hpp"

// One help entry of a level, shown by index in the help dialog.
struct HelpText {
    std::string Name;  // for authors only
    std::string Description;

    static void describe(engine::TypeBuilder<HelpText>& t);
};
