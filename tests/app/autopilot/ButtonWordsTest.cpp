#include <gtest/gtest.h>

#include <vector>

#include "app/autopilot/button_words.hpp"

namespace farm::autopilot {
namespace {

TEST(ButtonWords, ReadsWhatAButtonWouldDo) {
    struct Case {
        const char* label;
        const char* name;
        ButtonKind kind;
    };
    const std::vector<Case> cases = {
        {"OK", "Button", ButtonKind::Forward},
        {"", "CloseBtn", ButtonKind::Forward},  // an icon: its name speaks
        {"X", "", ButtonKind::Forward},
        {"Continue", "", ButtonKind::Forward},
        {"SKIP", "", ButtonKind::Forward},      // a cut-scene's skip
        {"SKIP LEVEL", "", ButtonKind::Avoid},  // costs a rewarded ad
        {"NEXT LEVEL", "", ButtonKind::Next},
        {"", "btnNext", ButtonKind::Next},
        {"REPLAY", "", ButtonKind::Replay},
        {"PLAY AGAIN", "", ButtonKind::Replay},
        {"HIT", "", ButtonKind::Repeat},
        {"", "axe_button", ButtonKind::Repeat},
        {"HOME", "", ButtonKind::Avoid},
        {"WATCH AD x2", "", ButtonKind::Avoid},
        {"II", "PauseBtn", ButtonKind::Avoid},   // a label of no words leaves it to the name
        {"OK", "HomeBtn", ButtonKind::Forward},  // the label speaks before the name
        {"*", "Star", ButtonKind::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyButton(c.label, c.name), c.kind) << '"' << c.label << "\" " << c.name;
}

}  // namespace
}  // namespace farm::autopilot
