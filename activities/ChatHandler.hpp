#pragma once
#include <string>

#include "activities/Chat.hpp"
#include "activities/Typer.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Runs one conversation at a time, typing its lines into one typewriter label.
class ChatHandler : public engine::ComponentOf<ChatHandler>, public engine::Singleton<ChatHandler> {
public:
    const char* typeName() const override { return "ChatHandler"; }
    void awake() override { registerInstance(*this); }

    engine::Ref<Typer> ChatText;

    // Types the chat's first line.
    void StartChat(Chat& conversation);
    // Types the next line beside any line still being typed; past the last line, every call
    // plays the chat's OnChatComplete again.
    void ContinueChat();

    static void describe(engine::TypeBuilder<ChatHandler>& t);

private:
    void type(const std::string& line);

    engine::Ref<Chat> chat;
    int index = 0;
};
