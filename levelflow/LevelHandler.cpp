/*
 * Starts levels and remembers which record is being played. A level position goes through
 * LevelOrder to an index into Levels, and that index is what CurrentLevel later resolves for task
 * selection and for the level's ending.
 */
#include "levelflow/LevelHandler.hpp"

#include <cstddef>
#include <string>

#include "core/RequireInstance.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/UIHandler.hpp"

const LevelInfo& LevelHandler::CurrentLevel() const {
    // Only the unset value is tested: StartLevel stores an index after looking it up in Levels.
    if (currentLevel < 0)
        throw engine::AuthoringError("LevelHandler: no level has been started");
    return (*Levels)[static_cast<std::size_t>(currentLevel)];
}

void LevelHandler::start() {
    SoundHandler* sound = SoundHandler::Instance();
    if (sound && !sound->IsMusicPlaying())
        sound->PlayMusic(Music::MainMenu);
}

void LevelHandler::StartLevel(int index) {
    StaticVariables::IsFirstTime(false);
    // Two lookups: with LevelOrder {2, 0, 1}, position 0 plays record 2.
    const int record = engine::authoredAt(*LevelOrder, index, "LevelHandler.LevelOrder");
    const LevelInfo& level = engine::authoredAt(*Levels, record, "LevelHandler.Levels");
    // Set before the start list is invoked, so events that ask for CurrentLevel get this level.
    currentLevel = record;
    level.ParentObject->setActive(true);
    requireInstance<UIHandler>("UIHandler")
        .CashText->setText(std::to_string(StaticVariables::TotalCoins()));
    requireInstance<GameManager>("GameManager").InvokeEvents(level.OnLevelStart);
}

void LevelHandler::describe(engine::TypeBuilder<LevelHandler>& t) {
    t.field("Levels", &LevelHandler::Levels);
    t.field("LevelOrder", &LevelHandler::LevelOrder);
    t.op<&LevelHandler::StartLevel>("StartLevel");
}

static const engine::Registration<LevelHandler> registration("LevelHandler");
