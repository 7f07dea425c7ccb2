/*
 * Runs a browse, buy and select screen over the Characters list. The position on show,
 * currentPlayer, is the state its buttons share: CharacterSelect sets it, and the browse, buy and
 * select handlers work from it. Changes of view go through CharacterSelect, which redraws model,
 * bars, browse buttons and ownership together, so these stay in step. Ownership and the final
 * choice are kept in StaticVariables, not here.
 */
#include "menus/CharacterSelectHandler.hpp"

#include "core/Music.hpp"
#include "core/PrefsConstants.hpp"
#include "core/StaticVariables.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "ui/SoundHandler.hpp"

void CharacterSelectHandler::start() {
    // The menu music goes on from the screen before; only a screen opened on its own starts it.
    if (SoundHandler* sound = SoundHandler::Instance(); sound && !sound->IsMusicPlaying())
        sound->PlayMusic(Music::MainMenu);
    // Has to come before the first draw, because CharacterSelect asks PlayerUnlocked which buttons
    // to show.
    StaticVariables::UnlockPlayer(0);
    CharacterSelection();
}

// The bounds check behind both CharacterSelect and BuyPlayer; the text names the list in the
// error.
const Character& CharacterSelectHandler::entry(int index) const {
    return engine::authoredAt(*Characters, index, "CharacterSelectHandler.Characters");
}

selection::StatBars CharacterSelectHandler::bars() const {
    return {SpeedBar, StrengthBar, AgilityBar, HealthBar};
}

void CharacterSelectHandler::CharacterSelection() {
    selection::emptyBars(bars());
    CharacterSelect(0);
}

void CharacterSelectHandler::CharacterSelect(int index) {
    // Looked up first, so an index outside the list leaves the screen as it was.
    const Character& shown = entry(index);
    currentPlayer = index;
    animator->setAvatar(shown.avatar.get());
    // Goes through the whole list, so the model shown before is switched off without having to be
    // remembered. With three characters and index 1, models 0 and 2 go off and 1 comes on.
    for (std::size_t i = 0; i < Characters->size(); ++i)
        (*Characters)[i].Model->setActive(static_cast<int>(i) == index);
    // The values stand in the same order as the images in bars(): speed, strength, agility,
    // health. Change both together.
    selection::tweenBars(bars(), {shown.Speed, shown.Strength, shown.Agility, shown.Health});
    selection::showBrowseButtons(*PrevBtn, *NextBtn, index, Characters->size());
    selection::showOwnership({*BuyBtn, *PriceBtn, *SelectBtn, *PriceText},
                             StaticVariables::PlayerUnlocked(index), shown.Price);
}

// Needs no range check of its own. With four characters and 3 on show, this asks for 4, the lookup
// fails before currentPlayer is written, and 3 stays.
void CharacterSelectHandler::NextBtnClick() {
    CharacterSelect(currentPlayer + 1);
}

void CharacterSelectHandler::PrevBtnClick() {
    CharacterSelect(currentPlayer - 1);
}

void CharacterSelectHandler::BuyPlayer() {
    selection::playPurchaseSound();
    const int price = entry(currentPlayer).Price;
    if (!selection::canAfford(price)) {
        selection::refusePurchase();
        return;
    }
    StaticVariables::UnlockPlayer(currentPlayer);
    selection::payFor(price);
    // Draws the same character again after the unlock, so its ownership is read afresh and the buy
    // controls give way to the select button.
    CharacterSelect(currentPlayer);
    selection::announcePurchase("CONGRATS! YOU HAVE UNLOCKED A CHARACTER");
}

void CharacterSelectHandler::SelectBtnClick() {
    // Browsing moves only the member; the choice is stored here, before the scene changes.
    StaticVariables::CurrentPlayer(currentPlayer);
    selection::loadScene(world(), PrefsConstants::VehicleSelection);
}

void CharacterSelectHandler::BackBtn() {
    selection::loadScene(world(), PrefsConstants::LevelSelection);
}

void CharacterSelectHandler::describe(engine::TypeBuilder<CharacterSelectHandler>& t) {
    t.field("animator", &CharacterSelectHandler::animator);
    t.field("Characters", &CharacterSelectHandler::Characters);
    t.field("SpeedBar", &CharacterSelectHandler::SpeedBar);
    t.field("StrengthBar", &CharacterSelectHandler::StrengthBar);
    t.field("AgilityBar", &CharacterSelectHandler::AgilityBar);
    t.field("HealthBar", &CharacterSelectHandler::HealthBar);
    t.field("PrevBtn", &CharacterSelectHandler::PrevBtn);
    t.field("NextBtn", &CharacterSelectHandler::NextBtn);
    t.field("SelectBtn", &CharacterSelectHandler::SelectBtn);
    t.field("BuyBtn", &CharacterSelectHandler::BuyBtn);
    t.field("PriceBtn", &CharacterSelectHandler::PriceBtn);
    t.field("PriceText", &CharacterSelectHandler::PriceText);
    t.op<&CharacterSelectHandler::CharacterSelection>("CharacterSelection");
    t.op<&CharacterSelectHandler::CharacterSelect>("CharacterSelect");
    t.op<&CharacterSelectHandler::SelectPlayer>("SelectPlayer");
    t.op<&CharacterSelectHandler::NextBtnClick>("NextBtnClick");
    t.op<&CharacterSelectHandler::PrevBtnClick>("PrevBtnClick");
    t.op<&CharacterSelectHandler::BuyPlayer>("BuyPlayer");
    t.op<&CharacterSelectHandler::SelectBtnClick>("SelectBtnClick");
    t.op<&CharacterSelectHandler::BackBtn>("BackBtn");
}

static const engine::Registration<CharacterSelectHandler> registration("CharacterSelectHandler");
