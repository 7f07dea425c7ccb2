/*
 * Collects the figures of a finished level from the saved progress and the running LevelHandler,
 * then turns them into one line of text. read() sets fallbacks before it asks the handler, so a
 * report is usable with no handler too.
 */
#include "app/autopilot/level_report.hpp"

#include <cstdio>

#include "core/LevelType.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"

namespace farm::autopilot {
namespace {

std::string typeName(LevelType type) {
    const engine::TypeInfo* info = engine::Registry::get().of<LevelType>();
    const auto* entry = info ? info->findEnumerator(static_cast<long long>(type)) : nullptr;
    return entry ? entry->first : std::to_string(static_cast<int>(type));
}

}  // namespace

int selectedPosition() {
    return StaticVariables::CurrentLevel();
}

LevelReport LevelReport::read() {
    LevelReport report;
    report.position = selectedPosition();
    report.coins = StaticVariables::TotalCoins();
    report.unlocked = StaticVariables::UnlockedLevels();
    report.type = "unknown";
    report.lastPosition = true;
    if (const LevelHandler* levels = LevelHandler::Instance()) {
        try {
            report.type = typeName(levels->CurrentLevel().Type);
        } catch (const engine::AuthoringError&) {
            // No level has started: the line says so by its type.
        }
        // Positions count from 0: with 5 levels in the order, position 3 gives 4 >= 5, false, and
        // position 4 gives 5 >= 5, true.
        report.lastPosition = report.position + 1 >= static_cast<int>(levels->LevelOrder->size());
    }
    return report;
}

std::string LevelReport::line(double seconds) const {
    char text[96];
    // The type goes in outside this buffer, so a long type name cannot cut the figures off.
    std::snprintf(text, sizeof text, " completed in %.2f s, coins %d, unlocked %d", seconds, coins,
                  unlocked);
    return "level " + std::to_string(position) + " " + type + text;
}

}  // namespace farm::autopilot
