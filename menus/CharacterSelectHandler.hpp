#pragma once
#include <vector>

#include "menus/Character.hpp"
#include "menus/SelectionScreen.hpp"
#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

// The character screen ("CharacterSelection"): one farmer at a time with its stats and price,
// bought with coins and chosen with the select button, which goes on to the vehicle screen.
// The first farmer is owned from the first visit on.
class CharacterSelectHandler : public engine::ComponentOf<CharacterSelectHandler>,
                               public engine::Singleton<CharacterSelectHandler> {
public:
    const char* typeName() const override { return "CharacterSelectHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::Ref<engine::Animator> animator;  // the preview's
    engine::Authored<std::vector<Character>> Characters;
    engine::Ref<engine::Image> SpeedBar;
    engine::Ref<engine::Image> StrengthBar;
    engine::Ref<engine::Image> AgilityBar;
    engine::Ref<engine::Image> HealthBar;
    engine::Ref<engine::Object> PrevBtn;
    engine::Ref<engine::Object> NextBtn;
    engine::Ref<engine::Object> SelectBtn;  // for an owned farmer
    engine::Ref<engine::Object> BuyBtn;     // with PriceBtn, for one not owned
    engine::Ref<engine::Object> PriceBtn;
    engine::Ref<engine::Text> PriceText;

    // Empties the bars at once, then shows the first farmer.
    void CharacterSelection();
    // Shows farmer `index`. An index outside Characters changes nothing (one error line).
    void CharacterSelect(int index);
    void SelectPlayer(int _currentPlayer) { CharacterSelect(_currentPlayer); }
    void NextBtnClick();
    void PrevBtnClick();
    // Buys the farmer shown, when the saved coins cover the price; the coin sound plays
    // either way and the top bar says how it went.
    void BuyPlayer();
    // Saves the farmer shown as the choice and opens the vehicle screen.
    void SelectBtnClick();
    void BackBtn();

    static void describe(engine::TypeBuilder<CharacterSelectHandler>& t);

private:
    const Character& entry(int index) const;
    selection::StatBars bars() const;

    int currentPlayer = 0;
};
