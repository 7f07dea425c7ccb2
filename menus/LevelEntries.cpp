/*
 * Builds the level selection's grid from the play order. awake reads one name per position; build
 * then copies the template for each, places the copy, gives it its position and collects its
 * widgets into a Level. The list is handed to the LevelSelectHandler only once complete, so a copy
 * that lacks an expected part throws before the handler's list is replaced. All this must be done
 * before the handler's start, which draws the entries.
 */
#include "menus/LevelEntries.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "menus/GameplayLevelOrder.hpp"
#include "menus/LevelEntry.hpp"
#include "menus/LevelSelectHandler.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/world.hpp"
#include "ui/RequireSceneManager.hpp"

namespace {

// Looks at direct children only, and the first with the name wins.
engine::Object& part(engine::Object& entry, const char* name) {
    for (engine::Object* child : entry.children())
        if (child->name() == name)
            return *child;
    throw engine::AuthoringError("LevelEntries.Entry: a copy has no child \"" + std::string(name) +
                                 "\"");
}

template <class T>
T& partOf(engine::Object& object, const char* what) {
    if (T* found = object.getComponent<T>())
        return *found;
    throw engine::AuthoringError("LevelEntries.Entry: " + object.name() + " has no " + what);
}

// Works byte by byte. The unsigned char parameter matters, because std::toupper is undefined for
// negative values other than EOF.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void LevelEntries::awake() {
    auto* handler = object().getComponent<LevelSelectHandler>();
    if (!handler)
        throw engine::AuthoringError("LevelEntries on " + object().name() +
                                     ": its object has no LevelSelectHandler");
    // If the order cannot be read there are no names, so no copies are made and the handler
    // receives an empty list.
    const std::vector<std::string> names = readLevelOrder(requireSceneManager(world()), OrderScene);
    build(*handler, static_cast<int>(names.size()), names);
}

void LevelEntries::build(LevelSelectHandler& handler, int positions,
                         const std::vector<std::string>& names) {
    // An authored value of zero would otherwise divide by zero below.
    const int columns = std::max(1, Columns);
    // Rounds up: 12 positions in 5 columns give (12 + 4) / 5 = 3 rows.
    const int rows = (positions + columns - 1) / columns;
    std::vector<Level> levels;
    levels.reserve(static_cast<std::size_t>(positions));
    for (int p = 0; p < positions; ++p) {
        engine::Object& copy = Entry.instantiate(*Parent);
        copy.setName("Level " + std::to_string(p + 1));
        // Rows of `columns`, centred on the parent; the last row centred on its
        // own.
        const int row = p / columns;
        // In that example row 2 holds min(5, 12 - 10) = 2 entries.
        const int inRow = std::min(columns, positions - row * columns);
        // With a spacing of 230, a full row of five runs from -460 to 460, and a last row of two
        // sits at -115 and 115.
        const float x =
            (static_cast<float>(p % columns) - 0.5f * static_cast<float>(inRow - 1)) * Spacing.x;
        // Three rows spaced 200 apart get 200, 0 and -200, so y falls as the positions go up.
        const float y = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * Spacing.y;
        partOf<engine::RectLayout>(copy, "RectLayout").anchoredPosition = {x, y};
        // Ties the copy's presses to the same number as its place in the list; the handler relies
        // on the two agreeing.
        partOf<LevelEntry>(copy, "LevelEntry").Position = p;
        Level level;
        level.Name = names[static_cast<std::size_t>(p)];
        level.LevelBtn = partOf<engine::Button>(copy, "Button");
        level.LevelNum = partOf<engine::Text>(part(copy, "Num"), "Text");
        level.LevelText = partOf<engine::Text>(part(copy, "Description"), "Text");
        level.LevelDescription = upperCase(level.Name);
        level.Lock = part(copy, "Lock");
        level.Glow = part(copy, "Glow");
        levels.push_back(std::move(level));
    }
    handler.setLevels(std::move(levels));
}

void LevelEntries::describe(engine::TypeBuilder<LevelEntries>& t) {
    t.field("Entry", &LevelEntries::Entry);
    t.field("Parent", &LevelEntries::Parent);
    t.field("OrderScene", &LevelEntries::OrderScene);
    t.field("Columns", &LevelEntries::Columns);
    t.field("Spacing", &LevelEntries::Spacing);
}

static const engine::Registration<LevelEntries> registration("LevelEntries");
