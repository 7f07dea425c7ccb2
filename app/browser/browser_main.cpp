// The farm program in a web page: the address's options, the saved progress in localStorage,
// the browser backend, and the frame loop on the page's requestAnimationFrame.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/bot.hpp"
#include "app/browser/page_options.hpp"
#include "core/SaveCheck.hpp"
#include "platform/ads/house_ad_install.hpp"
#include "platform/ads/house_ad_settings.hpp"
#include "platform/app/app.hpp"
#include "platform/backend.hpp"
#include "platform/browser/browser_backend.hpp"
#include "platform/browser/console_log.hpp"
#include "platform/browser/local_storage_prefs.hpp"
#include "platform/frame_stats.hpp"
#include "platform/log.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/world.hpp"

namespace farm {
namespace {

constexpr const char* kContentDir = "/content";
// Autoplay's frames are this much play each, as in the headless run, so the two print the same
// lines; as many run between two pictures as fit in the budget.
constexpr double kAutoplayFrameSeconds = 1.0 / 60.0;
constexpr double kAutoplayBudgetMs = 12.0;
constexpr std::size_t kStatsFrames = 600;

// clang-format off
// Tells the page (web/index.html) that the first frame is up, or what to show the player.
EM_JS(void, farm_page_ready, (), {
    if (Module.farmReady)
        Module.farmReady();
});

EM_JS(void, farm_page_notice, (const char* text), {
    const said = UTF8ToString(text);
    console.warn(said);
    if (Module.farmNotice)
        Module.farmNotice(said);
});
// clang-format on

struct PageRun {
    PageOptions options;
    std::unique_ptr<engine::PrefStore> prefs;
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<autopilot::Bot> bot;
    engine::FrameStats stats;
    std::size_t statsFrames = 0;
    double lastFrameMs = 0;
    bool shown = false;
};

PageRun* run = nullptr;

// The scene to open: the one asked for, or the build list's first. A name the list does not
// have is told to the player, and the game starts where it always does.
std::string firstScene(const engine::SceneManager& scenes, const GameOptions& game) {
    const engine::BuildList& list = scenes.buildList();
    if (list.scenes().empty()) {
        engine::log::error("content/" + std::string(engine::BuildList::kFileName) +
                           ": the build list names no scene to start with");
        return {};
    }
    if (game.scene && list.indexOf(*game.scene) >= 0)
        return *game.scene;
    if (game.scene)
        farm_page_notice(("There is no scene \"" + *game.scene + "\" (the scenes are " +
                          list.names() + "); starting at the beginning.")
                             .c_str());
    return list.scenes().front().name;
}

void recordFrame(PageRun& page) {
    const double now = emscripten_get_now();
    if (page.lastFrameMs > 0 && page.options.stats) {
        page.stats.record(now - page.lastFrameMs);
        if (++page.statsFrames == kStatsFrames) {
            const engine::FrameStats::Summary s = page.stats.summary();
            std::printf("stats (browser): %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms\n",
                        s.frames, s.medianMs, s.p95Ms, s.maxMs);
            page.stats = engine::FrameStats{};
            page.statsFrames = 0;
        }
    }
    page.lastFrameMs = now;
}

// Frames of the bot's play until the budget is spent, then one picture.
void autoplayFrames(PageRun& page) {
    const double started = emscripten_get_now();
    do {
        page.backend->pollInput(*page.world);
        const autopilot::BotState state = page.bot->beforeFrame();
        if (state != autopilot::BotState::Playing) {
            std::printf("autoplay: %s after %d levels\n",
                        state == autopilot::BotState::Finished ? "finished" : "stuck",
                        page.bot->levelsFinished());
            page.bot.reset();
            return;
        }
        page.world->runFrame();
        page.backend->playAudio(*page.world);
    } while (emscripten_get_now() - started < kAutoplayBudgetMs);
}

void frame(void*) {
    PageRun& page = *run;
    if (page.bot) {
        autoplayFrames(page);
    } else {
        page.backend->pollInput(*page.world);
        page.world->runFrame();
        page.backend->playAudio(*page.world);
    }
    page.backend->draw(*page.world);
    page.backend->present();
    recordFrame(page);
    if (!page.shown && page.scenes->activeScene()) {
        page.shown = true;
        farm_page_ready();
    }
}

}  // namespace
}  // namespace farm

int main(int argc, char** argv) {
    using namespace farm;
    static engine::ConsoleLogSink console;
    engine::log::setSink(&console);
    std::string message;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    static PageRun page;
    run = &page;
    page.options = parsePageOptions(arguments, message);
    if (!message.empty())
        farm_page_notice(message.c_str());

    page.prefs = engine::LocalStoragePrefStore::open();
    engine::Prefs::setStore(page.prefs.get());
    reportUnusableSaves();
    page.backend = engine::makeBrowserBackend(kContentDir);
    if (!page.backend->create({}))
        return 1;
    const bool autoplay = page.options.autoplay.enabled;
    // The bot's play is measured in frames, never in the wall clock, so a run repeats.
    page.world = std::make_unique<engine::World>(
        autoplay ? std::make_unique<engine::VirtualClock>(kAutoplayFrameSeconds)
                 : page.backend->createClock());
    const auto& ads = page.options.game.ads;
    engine::ads::installHouseAds(*page.world, kContentDir,
                                 ads ? engine::ads::houseAdModeNamed(*ads) : std::nullopt);
    if (page.options.game.seed)
        page.world->app().random().setSeed(*page.options.game.seed);
    page.scenes = std::make_unique<engine::SceneManager>(*page.world, kContentDir);
    const std::string scene = firstScene(*page.scenes, page.options.game);
    if (scene.empty())
        return 2;
    page.scenes->loadScene(scene);
    if (autoplay) {
        autopilot::BotSettings settings;
        settings.levels = page.options.autoplay.levels;
        if (page.options.game.seed)
            settings.seed = *page.options.game.seed;
        page.bot = std::make_unique<autopilot::Bot>(*page.world, settings, stdout);
    }
    // The runtime stays up after main returns; the page calls the frame from now on.
    emscripten_set_main_loop_arg(&frame, nullptr, 0, 0);
    return 0;
}
