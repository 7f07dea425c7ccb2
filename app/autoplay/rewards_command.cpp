/*
 * Works out what a full playthrough pays without running any frames. The callback loads the named
 * scene into a temporary world, finds its LevelHandler, and adds up rewards by walking the level
 * order over the level records. Errors go to standard error and the result to standard output, so
 * a failed run prints no JSON there and sets exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string>

#include "app/autoplay/autoplay.hpp"
#include "app/commands.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/scene.hpp"
#include "platform/scenes/build_list.hpp"
#include "platform/world.hpp"

namespace farm {
namespace {

struct Progress {
    long long coins = 0;
    int unlocked = 1;  // a fresh install has the first position open
};

// Completing the levels in order from position 0: each pays its reward, and while some
// records are still locked it pays the reward again and unlocks one more.
bool playEveryLevel(const LevelHandler& levels, int most, const std::string& where,
                    Progress& progress) {
    // The order holds indices into the records, so a position and a record number are different
    // things, and the two lists may differ in length.
    const std::vector<int>& order = *levels.LevelOrder;
    const std::vector<LevelInfo>& records = *levels.Levels;
    const int positions = static_cast<int>(order.size());
    // A limit of zero or less means every position; one beyond the end of the order changes
    // nothing.
    for (int p = 0; p < positions && (most <= 0 || p < most); ++p) {
        const int record = order[static_cast<std::size_t>(p)];
        // Checked before the lookup, since the index comes from content. Stopping here makes the
        // caller drop the partial totals.
        if (record < 0 || record >= static_cast<int>(records.size())) {
            std::cerr << "error: " << where << ": LevelHandler.LevelOrder[" << p << "] is "
                      << record << ", outside Levels (" << records.size() << " records)\n";
            return false;
        }
        const int reward = records[static_cast<std::size_t>(record)].Reward;
        progress.coins += reward;
        // The bound is the number of records, not of positions. With three of each and a reward of
        // 10, the first two levels pay 20 and raise unlocked to 2 and 3; the third pays 10,
        // leaving 50 coins.
        if (progress.unlocked < static_cast<int>(records.size())) {
            progress.coins += reward;
            ++progress.unlocked;
        }
    }
    return true;
}

// Searches the roots in scene order and returns the first match, or null if no root has one.
const LevelHandler* levelsIn(const engine::Scene& scene) {
    for (const engine::Object* root : scene.roots())
        if (const auto* levels = root->getComponentInChildren<LevelHandler>(true))
            return levels;
    return nullptr;
}

int printRewards(const CommonOptions& common, const std::string& sceneName, int most) {
    std::vector<engine::ContentError> errors;
    const engine::BuildList list = engine::BuildList::read(common.contentDir, errors);
    // Errors in the list are printed but do not end the command; only failing to find the scene
    // does.
    for (const engine::ContentError& e : errors)
        std::cerr << "error: " << e.format() << "\n";
    const int index = list.indexOf(sceneName);
    if (index < 0) {
        std::cerr << "error: rewards: no scene \"" << sceneName << "\" in the build list ("
                  << list.names() << ")\n";
        return 1;
    }
    const engine::BuildList::Entry& entry = *list.at(index);
    engine::World world;
    engine::Assets assets(common.contentDir);
    engine::SceneLoad load(world, &assets,
                           {sceneName,
                            index,
                            std::filesystem::path(common.contentDir) / entry.file,
                            entry.file,
                            {},
                            false});
    load.finish();
    // Printed before the success test, so problems found in a load that still succeeded are shown
    // as well.
    for (const engine::ContentError& e : load.errors())
        std::cerr << "error: " << e.format() << "\n";
    if (!load.succeeded())
        return 1;
    const LevelHandler* levels = levelsIn(*load.scene());
    if (!levels) {
        std::cerr << "error: " << entry.file << ": the scene has no LevelHandler\n";
        return 1;
    }
    Progress progress;
    if (!playEveryLevel(*levels, most, entry.file, progress))
        return 1;
    std::cout << "{\"Coins\": " << progress.coins << ", \"UnlockedLevels\": " << progress.unlocked
              << "}\n";
    return 0;
}

}  // namespace

void addRewardsCommand(CLI::App& app, const CommonOptions& common, int& exitStatus) {
    // Both values are held by shared pointers that the callback copies, because parsing happens
    // after this function returns.
    auto scene = std::make_shared<std::string>("Gameplay");
    auto levels = std::make_shared<int>(0);
    CLI::App* rewards = app.add_subcommand(
        "rewards",
        "Print, as JSON, the coins and unlocked levels that finishing every level in order from "
        "a fresh install leaves, as the level records of the content reward them");
    rewards->add_option("--scene", *scene, "the scene with the levels")->capture_default_str();
    rewards->add_option("--levels", *levels, "only the first this many level positions")
        ->check(CLI::PositiveNumber);
    rewards->callback([&common, &exitStatus, scene, levels] {
        exitStatus = printRewards(common, *scene, *levels);
    });
}

}  // namespace farm
