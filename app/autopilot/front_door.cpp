/*
 * Picks the button to press on the screens around a level by matching whole words in button
 * labels. The scene's name chooses the words, firstWith tries them in order against the buttons in
 * the given sight, and hasWord does the matching. No state is kept between calls and no press
 * happens here: the caller gets a widget, or an empty one when nothing fits.
 */
#include "app/autopilot/front_door.hpp"

#include <cctype>
#include <initializer_list>
#include <string_view>

#include "platform/object.hpp"

namespace farm::autopilot {
namespace {

// Whether the text holds `word` as a whole word, whatever its case.
bool hasWord(std::string_view text, std::string_view word) {
    // Only the text is upper-cased, so `word` must be given in capitals. Letters and digits form
    // words and all else splits them: PLAY matches "Play!" but neither "Replay" nor "Play2".
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !std::isalnum(static_cast<unsigned char>(text[start])))
            ++start;
        std::size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        if (end - start == word.size()) {
            bool same = true;
            for (std::size_t i = 0; i < word.size() && same; ++i)
                same = std::toupper(static_cast<unsigned char>(text[start + i])) == word[i];
            if (same)
                return true;
        }
        start = end;
    }
    return false;
}

// The first button on screen whose label (or, for an icon, name) holds one of `words`, the
// words tried in order.
SeenWidget firstWith(std::initializer_list<std::string_view> words, const Sight& sight,
                     engine::Ui& ui) {
    for (std::string_view word : words)
        for (const SeenButton& button : sight.buttons) {
            engine::Object* object = button.widget.object.get();
            if (!object || !hasWord(labelOf(button), word))
                continue;
            // A match that is not on screen does not end the search: later buttons with the same
            // word, then the next words, still get their turn.
            if (SeenWidget widget = seenOnScreen(ui, *object); widget.shown())
                return widget;
        }
    return {};
}

}  // namespace

bool FrontDoor::isFrontDoor(const std::string& scene) {
    for (const char* name : {"Splash", "Title", "MainMenu", "CharacterSelection",
                             "VehicleSelection", "LevelSelection"})
        if (scene == name)
            return true;
    return false;
}

SeenWidget FrontDoor::choose(const std::string& scene, const Sight& sight, engine::Ui& ui) {
    // An ad's close button, or a card that covers the screen.
    if (SeenWidget close = firstWith({"CLOSE", "ACCEPT"}, sight, ui); close.shown())
        return close;
    if (scene == "Splash")
        return firstWith({"YES"}, sight, ui);
    if (scene == "MainMenu")
        return firstWith({"PLAY", "START"}, sight, ui);
    if (scene == "CharacterSelection" || scene == "VehicleSelection")
        return firstWith({"SELECT"}, sight, ui);
    if (scene == "LevelSelection")
        return firstWith({"START"}, sight, ui);
    // Title ends up here too: it counts as a front door but has no words of its own beyond CLOSE
    // and ACCEPT.
    return {};
}

SeenWidget FrontDoor::homeButton(const Sight& sight, engine::Ui& ui) {
    return firstWith({"HOME"}, sight, ui);
}

}  // namespace farm::autopilot
