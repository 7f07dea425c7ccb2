/*
 * Turns the buttons and numbers of one look into the four shop buttons and the ShopView that
 * Shopper decides on. Each button is matched by label or object name, then placed on screen
 * through seenOnScreen; numbers are sorted by the names of the objects around them. buttonFor()
 * then maps the chosen move back to the widget found in the same reading.
 */
#include "app/autopilot/shop_screen.hpp"

#include <cctype>
#include <string_view>

#include "platform/object.hpp"

namespace farm::autopilot {
namespace {

// Whether `text` holds `word` (in capitals) as a word of its own, words split at everything
// that is not a letter or a digit and where a small letter meets a capital ("PrevButton").
bool hasWord(std::string_view text, std::string_view word) {
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !std::isalnum(static_cast<unsigned char>(text[start])))
            ++start;
        // For "PrevButton" the first word runs from 0 to 4, where the small v meets the capital B,
        // so "Prev" is compared with PREV and matches.
        std::size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) {
            ++end;
            if (end < text.size() && std::islower(static_cast<unsigned char>(text[end - 1])) &&
                std::isupper(static_cast<unsigned char>(text[end])))
                break;
        }
        bool same = end - start == word.size();
        // Only the text is raised to capitals, so a word passed in small letters would not match.
        for (std::size_t i = 0; same && i < word.size(); ++i)
            same = std::toupper(static_cast<unsigned char>(text[start + i])) == word[i];
        if (same)
            return true;
        start = end;
    }
    return false;
}

bool says(const SeenButton& button, std::string_view symbol, std::string_view word) {
    const engine::Object* object = button.widget.object.get();
    if (!object)
        return false;
    // labelOf() gives the object's name when no text is shown, so an icon button is still tested
    // by its name.
    const std::string label = labelOf(button);
    return label == symbol || hasWord(label, word) || hasWord(object->name(), word);
}

// Whether the object or one of its parents is named with `word`.
bool within(const engine::Object& object, std::string_view word) {
    // The walk starts at the object itself and goes up to the root, so a number deep inside a
    // price tag is still found.
    for (const engine::Object* o = &object; o; o = o->parent())
        if (hasWord(o->name(), word))
            return true;
    return false;
}

}  // namespace

ShopScreen ShopScreen::read(const Sight& sight, engine::Ui& ui) {
    ShopScreen screen;
    for (const SeenButton& button : sight.buttons) {
        engine::Object* object = button.widget.object.get();
        if (!object)
            continue;
        SeenWidget* slot = nullptr;
        if (says(button, "<", "PREV") || says(button, "<", "PREVIOUS"))
            slot = &screen.prev;
        else if (says(button, ">", "NEXT"))
            slot = &screen.next;
        else if (says(button, "BUY", "BUY"))
            slot = &screen.buy;
        else if (says(button, "SELECT", "SELECT"))
            slot = &screen.select;
        // The first match that is really on screen keeps the slot; a hidden or covered one leaves
        // it free for a later button.
        if (slot && !slot->shown())
            *slot = seenOnScreen(ui, *object);
    }
    screen.view.prev = screen.prev.shown();
    screen.view.next = screen.next.shown();
    screen.view.buy = screen.buy.shown();
    screen.view.select = screen.select.shown();
    for (const SeenNumber& number : sight.numbers) {
        const engine::Object* object = number.object.get();
        if (!object)
            continue;
        // PRICE is tested first, so a number inside both a price tag and a coin box counts as the
        // price. hasWord() compares whole words, which is why COIN and COINS are both asked.
        if (within(*object, "PRICE"))
            screen.view.price = number.value;
        else if (within(*object, "COIN") || within(*object, "COINS"))
            screen.view.coins = number.value;
    }
    return screen;
}

SeenWidget ShopScreen::buttonFor(ShopMove move) const {
    switch (move) {
        case ShopMove::Prev:
            return prev;
        case ShopMove::Next:
            return next;
        case ShopMove::Buy:
            return buy;
        case ShopMove::Select:
            return select;
        case ShopMove::Wait:
            break;
    }
    return {};
}

}  // namespace farm::autopilot
