#pragma once
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One checkpoint route: its markers in the order they are met, and what happens at the end.
class Checkpoints : public engine::ComponentOf<Checkpoints> {
public:
    const char* typeName() const override { return "Checkpoints"; }

    engine::Authored<std::vector<engine::Ref<engine::Object>>> Points;
    engine::Authored<GameplayEvents> OnComplete;

    static void describe(engine::TypeBuilder<Checkpoints>& t);
};
