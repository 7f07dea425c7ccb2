#pragma once
#include <vector>

#include "menus/Level.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// The level selection: one entry per position of the play order, the unlocked
// ones to choose and start, the locked ones to play after a rewarded ad. Its
// back button returns to the main menu's mode-selection screen.
class LevelSelectHandler : public engine::ComponentOf<LevelSelectHandler>,
                           public engine::Singleton<LevelSelectHandler> {
public:
    const char* typeName() const override { return "LevelSelectHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    // Entry i stands for position i. Authored, or made by LevelEntries from the
    // play order when the screen loads (before start-up).
    engine::Authored<std::vector<Level>> Levels;
    engine::Ref<engine::Object> NextBtn;

    // Rebuilds every entry from the unlocked count and highlights the saved
    // selection.
    void LevelSelection();
    // Highlights entry `num` and shows the start button; `num` is not checked.
    void LevelClick(int num);
    void LevelNext();
    void BackBtn();
    // Plays position `index` after a watched rewarded ad; nothing when none is
    // ready.
    void LevelPlayUsingAd(int index);

    void setLevels(std::vector<Level> levels) { Levels = std::move(levels); }
    int highlighted() const { return currentLevel; }

    static void describe(engine::TypeBuilder<LevelSelectHandler>& t);

private:
    friend struct LevelSelectHandlerAccess;  // tests play the rewarded ad's
                                             // success action

    // The rewarded ad's success action.
    void ChangeScene();

    int currentLevel = 0;
};
