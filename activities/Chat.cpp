/*
 * Makes a conversation's lines and closing events available to content by name and registers the
 * type.
 */
#include "activities/Chat.hpp"

#include "platform/content/registry.hpp"

void Chat::describe(engine::TypeBuilder<Chat>& t) {
    t.field("Dialouges", &Chat::Dialouges);
    t.field("OnChatComplete", &Chat::OnChatComplete);
}

static const engine::Registration<Chat> registration("Chat");
