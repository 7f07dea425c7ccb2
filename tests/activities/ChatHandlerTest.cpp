/*
 * Checks how a chat's lines are typed into a label and when its completion events play. The
 * handler takes a chat through StartChat, advances it through ContinueChat and writes by way of
 * the typer on the label's object. Tests step frames and read the label text and the recorded
 * marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/ChatHandler.hpp"
#include "platform/ui/text.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

struct ChatHandlerTest : SceneFixture, ::testing::Test {
    ChatHandlerTest() {
        handler.ChatText = typer;
        chat.Dialouges = std::vector<std::string>{"Hi", "Bye"};
        chat.OnChatComplete = marking(1);
    }

    engine::Object& labelObject = object("ChatLabel");
    engine::Text& label = labelObject.addComponent<engine::Text>();
    Typer& typer = labelObject.addComponent<Typer>();
    ChatHandler& handler = object("Chats").addComponent<ChatHandler>();
    Chat& chat = object("Chat").addComponent<Chat>();
};

TEST_F(ChatHandlerTest, TypesEachLineInTurnThenPlaysTheEndOnEveryFurtherCall) {
    load();
    typer.CharacterTimeGap = 0;  // a character a frame
    handler.StartChat(chat);
    // "Hi" needs two frames at this speed and "Bye" three, so each wait has one frame to spare.
    frames(3);
    EXPECT_EQ(label.text, "Hi");
    handler.ContinueChat();
    frames(4);
    EXPECT_EQ(label.text, "Bye");
    EXPECT_TRUE(marks.empty());

    // The frame is noted before the call, and the events act one frame after each call.
    const auto finished = frame();
    handler.ContinueChat();
    frames(1);
    handler.ContinueChat();
    frames(1);
    EXPECT_EQ(marks, (std::vector<Mark>{{finished + 1, 1}, {finished + 2, 1}}));
}

TEST_F(ChatHandlerTest, ContinuingMidLineTypesTheNextLineAlongsideIt) {
    load();
    handler.StartChat(chat);  // 0.25 s frames: a character of the default gap every frame
    handler.ContinueChat();
    // No frame has run yet, so a line's first character must appear within the call itself.
    EXPECT_EQ(label.text, "B");
    frames(1);
    EXPECT_EQ(label.text, "By") << "both lines write each frame, the later one last";
    frames(1);
    EXPECT_EQ(label.text, "Bye");
}

TEST_F(ChatHandlerTest, NothingHappensBeforeAStartOrForAChatWithoutLines) {
    load();
    label.text = "authored";
    handler.ContinueChat();
    Chat& silent = object("Silent").addComponent<Chat>();
    silent.OnChatComplete = marking(2);
    // With no lines, even the chat's own completion must not play, hence no mark 2.
    handler.StartChat(silent);
    frames(2);
    EXPECT_EQ(label.text, "authored");
    EXPECT_TRUE(marks.empty());
}

}  // namespace
}  // namespace activities_test
