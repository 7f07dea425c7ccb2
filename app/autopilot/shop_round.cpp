#include "app/autopilot/shop_round.hpp"

#include "app/autopilot/shop_screen.hpp"
#include "platform/object.hpp"

namespace farm::autopilot {
namespace {

// A move is made once the screen has answered the one before: a tap lasts one look (0.1 s),
// and the screen changes when the finger is lifted.
constexpr double kMoveSeconds = 0.3;
// How long the level selection is looked at for the next level's entry before the selected
// level is played instead.
constexpr double kLevelSearchSeconds = 10;

const SeenWidget kNothingYet{};

// Whether the entry is marked as the one chosen: a part of it named GLOW (or HIGHLIGHT) is shown.
bool glows(const engine::Object& entry) {
    for (const engine::Object* part : entry.children())
        if (part->activeInHierarchy() && (part->name() == "Glow" || part->name() == "Highlight"))
            return true;
    return false;
}

}  // namespace

void ShopRound::begin(int nextPosition, bool last) {
    active_ = true;
    last_ = last;
    nextPosition_ = nextPosition;
}

void ShopRound::sceneChanged(const std::string& scene, double now) {
    // A screen is looked at before the first move: its start-up may still fill it in.
    sceneAt_ = now;
    nextMoveAt_ = now + kMoveSeconds;
    if (scene == "CharacterSelection")
        farmers_.enter();
    if (scene == "VehicleSelection")
        tractors_.enter();
    if (scene == "LevelSelection")
        levelPicked_ = false;
    if (scene == "Gameplay")
        active_ = false;
}

bool ShopRound::finished(const std::string& scene) const {
    return active_ && last_ && scene == "LevelSelection";
}

const SeenWidget* ShopRound::choose(const std::string& scene, const Sight& sight, engine::Ui& ui,
                                    double now) {
    if (!active_)
        return nullptr;
    if (scene == "CharacterSelection")
        return shopOn(farmers_, sight, ui, now);
    if (scene == "VehicleSelection")
        return shopOn(tractors_, sight, ui, now);
    if (scene == "LevelSelection" && !levelPicked_)
        return pickLevel(sight, ui, now);
    return nullptr;
}

const SeenWidget* ShopRound::shopOn(Shopper& shopper, const Sight& sight, engine::Ui& ui,
                                    double now) {
    if (now < nextMoveAt_ || shopper.done())
        return &kNothingYet;
    const ShopScreen screen = ShopScreen::read(sight, ui);
    const ShopMove move = shopper.decide(screen.view);
    if (move == ShopMove::Wait)
        return &kNothingYet;
    nextMoveAt_ = now + kMoveSeconds;
    pick_ = screen.buttonFor(move);
    return &pick_;
}

// The entry that reads "LEVEL <n>" for the next position (counted from 1 on screen), pressed
// until it glows. An ad in the way is closed first.
const SeenWidget* ShopRound::pickLevel(const Sight& sight, engine::Ui& ui, double now) {
    if (now < nextMoveAt_)
        return &kNothingYet;
    const std::string wanted = "LEVEL " + std::to_string(nextPosition_ + 1);
    const SeenButton* entry = nullptr;
    const SeenButton* close = nullptr;
    for (const SeenButton& button : sight.buttons) {
        const std::string label = labelOf(button);
        if (label == wanted)
            entry = &button;
        if (label == "CLOSE" || label == "X")
            close = &button;
    }
    if (entry && glows(*entry->widget.object)) {
        levelPicked_ = true;
        return nullptr;  // START is the front door's
    }
    if (entry)
        pick_ = seenOnScreen(ui, *entry->widget.object);
    if ((!entry || !pick_.shown()) && close)
        pick_ = seenOnScreen(ui, *close->widget.object);
    if ((entry || close) && pick_.shown()) {
        nextMoveAt_ = now + kMoveSeconds;
        return &pick_;
    }
    // Not on screen (locked, or beyond the order): the selected level is played.
    levelPicked_ = now - sceneAt_ >= kLevelSearchSeconds;
    return &kNothingYet;
}

}  // namespace farm::autopilot
