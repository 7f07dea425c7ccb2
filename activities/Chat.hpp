#pragma once
#include <string>
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"

// One conversation: its lines in order, and what happens after the last one.
class Chat : public engine::ComponentOf<Chat> {
public:
    const char* typeName() const override { return "Chat"; }

    engine::Authored<std::vector<std::string>> Dialouges;
    engine::Authored<GameplayEvents> OnChatComplete;

    static void describe(engine::TypeBuilder<Chat>& t);
};
