#include "activities/ChatHandler.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"

void ChatHandler::StartChat(Chat& conversation) {
    chat = conversation;
    chat.setLabel("chat");
    index = 0;
    // With no lines nothing is typed, and the first ContinueChat already goes to OnChatComplete.
    if (!conversation.Dialouges->empty())
        type(conversation.Dialouges->front());
}

void ChatHandler::ContinueChat() {
    if (!chat.handle())
        return;  // no chat started yet
    ++index;
    const auto& lines = *chat->Dialouges;
    if (static_cast<std::size_t>(index) < lines.size())
        type(lines[static_cast<std::size_t>(index)]);
    else if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(chat->OnChatComplete);
}

void ChatHandler::type(const std::string& line) {
    // The routine belongs to the label's typer, so it lives and dies with the chat panel.
    ChatText->startRoutine(ChatText->WriteText(line));
}

void ChatHandler::describe(engine::TypeBuilder<ChatHandler>& t) {
    t.field("ChatText", &ChatHandler::ChatText);
    t.op<&ChatHandler::StartChat>("StartChat");
    t.op<&ChatHandler::ContinueChat>("ContinueChat");
}

static const engine::Registration<ChatHandler> registration("ChatHandler");
