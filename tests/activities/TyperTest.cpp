/*
 * Types text into a label one character at a time and checks what shows after each frame, and when
 * the completion event acts. The typer and its label sit on one object, and the marks record the
 * frame in which each completion arrives. Every character costs one gap, the last included, and
 * the event list adds one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/Typer.hpp"
#include "platform/ui/text.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

// Hundredth-of-a-second frames: the default gap of 0.04 s is four frames.
struct TyperTest : SceneFixture, ::testing::Test {
    TyperTest() : SceneFixture(0.01) {
        label.text = "authored";
        typer.OnTypeComplete = event(0, {mark(9)});
    }

    // The label at the end of each of the next `n` frames.
    std::vector<std::string> labelOverFrames(int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(label.text);
        }
        return seen;
    }

    // Declared before the label and the typer because both are added to it, and members are
    // initialised in declaration order.
    engine::Object& labelObject = object("Label");
    engine::Text& label = labelObject.addComponent<engine::Text>();
    Typer& typer = labelObject.addComponent<Typer>();
};

TEST_F(TyperTest, TypesOneCharacterPerGapAndFinishesOneGapAfterTheLast) {
    load();
    const auto start = frame();
    typer.TypeText("Hello");
    EXPECT_EQ(label.text, "H") << "the first character shows at once";
    const std::vector<std::string> seen = labelOverFrames(21);
    for (int f = 1; f <= 21; ++f) {
        // Integer division steps the count every fourth frame: frames 1 to 3 show one character,
        // frame 4 two, and frame 16 all five, where the minimum caps it.
        const std::size_t shown = std::min<std::size_t>(5, 1 + static_cast<std::size_t>(f) / 4);
        EXPECT_EQ(seen[static_cast<std::size_t>(f - 1)], std::string("Hello").substr(0, shown))
            << "frame " << f;
    }
    // The last wait ends 0.2 s after the start; the completion list acts one frame later.
    EXPECT_EQ(marks, (std::vector<Mark>{{start + 21, 9}}));
}

TEST_F(TyperTest, CountsSixteenBitUnitsAndClearsTheLabelForAnEmptyText) {
    // Frames are four per unit plus one for the event list: no units give 1, one gives 5, and
    // three give 13.
    struct Case {
        std::string text;
        int frames;  // until OnTypeComplete acts
    };
    // "é" is one unit; a character outside the basic plane is two, so it costs two gaps.
    const std::vector<Case> cases{{"", 1}, {"\xC3\xA9", 5}, {"a\xF0\x9F\x8C\xBD", 13}};
    load();
    for (const Case& c : cases) {
        marks.clear();
        const auto start = frame();
        typer.TypeText(c.text);
        if (c.text.empty()) {
            EXPECT_EQ(label.text, "");
        }
        // The two extra frames would expose a second completion, since the whole list of marks is
        // compared.
        frames(c.frames + 2);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(marks, (std::vector<Mark>{{start + static_cast<unsigned>(c.frames), 9}}))
            << "text '" << c.text << "'";
    }
}

TEST_F(TyperTest, StopTypingKeepsThePartTypedAndNeverCompletes) {
    load();
    typer.TypeText("Hello");
    frames(8);
    typer.stopTyping();
    frames(30);
    EXPECT_EQ(label.text, "Hel");
    EXPECT_TRUE(marks.empty());
}

TEST_F(TyperTest, TwoLinesTypeSideBySideIntoTheSameLabel) {
    load();
    typer.TypeText("abcd");
    frames(4);
    typer.startRoutine(typer.WriteText("XY"));
    // Each line writes its own typed part whole, not appending to the label. On frame 8 "abc" is
    // overwritten by "XY", and on frame 12 "abcd" replaces it. The completions act on frames 13
    // and 17.
    EXPECT_EQ(label.text, "X");
    frames(4);
    EXPECT_EQ(label.text, "XY") << "the later line wrote last in this frame";
    frames(4);
    EXPECT_EQ(label.text, "abcd");
    frames(5);
    EXPECT_EQ(marks.size(), 2u) << "each line completes on its own";
}

TEST_F(TyperTest, ALabelMissingFromTheObjectIsAnAuthoringError) {
    Typer& lost = object("NoLabel").addComponent<Typer>();
    load();
    lost.TypeText("Hi");
    frames(10);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("NoLabel"), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace activities_test
