#pragma once
#include <string>

#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

// One entry of the level selection: the level position it stands for is its
// place in the list.
struct Level {
    std::string Name;  // for authors only
    engine::Ref<engine::Button> LevelBtn;
    engine::Ref<engine::Text> LevelNum;
    engine::Ref<engine::Text> LevelText;
    std::string LevelDescription;
    engine::Ref<engine::Object> Lock;
    engine::Ref<engine::Object> Glow;

    static void describe(engine::TypeBuilder<Level>& t);
};
