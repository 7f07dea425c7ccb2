#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/autopilot/bot.hpp"
#include "app/autoplay/autoplay.hpp"
#include "app/commands.hpp"
#include "app/game_command.hpp"
#include "app/recording.hpp"
#include "core/SaveCheck.hpp"
#include "platform/ads/house_ad_install.hpp"
#include "platform/app/app.hpp"
#include "platform/backend.hpp"
#include "platform/desktop/desktop_backend.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/log.hpp"
#include "platform/log_file.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "platform/world.hpp"

namespace farm {
namespace {

using WallClock = std::chrono::steady_clock;

// Every frame is this much play, in the window as headless: the two print the same lines.
constexpr double kFrameSeconds = 1.0 / 60.0;
// The window shows at most this many pictures a second of wall time; the play in between runs
// as fast as the machine allows.
constexpr double kPictureSeconds = 1.0 / 60.0;

constexpr int kExitStuck = 3;

double secondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Where the game itself starts: the scene asked for, or the first of the build list (which
// takes the player on to the selected level as the game does).
std::string startScene(const engine::SceneManager& scenes, const GameOptions& game) {
    const engine::BuildList& list = scenes.buildList();
    if (!game.scene) {
        if (list.scenes().empty())
            engine::log::error("autoplay: the build list names no scene to start with");
        return list.scenes().empty() ? std::string() : list.scenes().front().name;
    }
    if (list.indexOf(*game.scene) < 0) {
        engine::log::error("autoplay: --scene " + *game.scene +
                           ": no such scene in the build list (" + list.names() + ")");
        return {};
    }
    return *game.scene;
}

struct RunResult {
    int status = 0;
    long frames = 0;
    double wallSeconds = 0;
    // In a window, a second after the first picture: the longest wait for the next one, which
    // a scene change that loads in the frame would show.
    double longestPictureGapMs = 0;
};

RunResult play(engine::Backend& backend, engine::World& world, autopilot::Bot& bot, bool windowed,
               engine::InputRecorder* recorder) {
    RunResult result;
    const WallClock::time_point started = WallClock::now();
    WallClock::time_point lastPicture = started;
    for (;;) {
        if (!backend.pollInput(world)) {
            engine::log::error("autoplay: the window was closed before the bot had finished");
            result.status = 1;
            break;
        }
        const autopilot::BotState state = bot.beforeFrame();
        if (state != autopilot::BotState::Playing) {
            result.status = state == autopilot::BotState::Finished ? 0 : kExitStuck;
            break;
        }
        if (recorder)
            recorder->beforeFrame(world);
        world.runFrame();
        if (recorder)
            recorder->afterFrame(world);
        ++result.frames;
        if (result.frames == 1 && !engine::SceneManager::of(world)->activeScene()) {
            engine::log::error("autoplay: the first scene could not be loaded");
            result.status = 2;
            break;
        }
        backend.playAudio(world);
        if (windowed && secondsSince(lastPicture) >= kPictureSeconds) {
            const double gapMs = secondsSince(lastPicture) * 1000.0;
            if (secondsSince(started) > 1.0)
                result.longestPictureGapMs = std::max(result.longestPictureGapMs, gapMs);
            backend.draw(world);
            backend.present();
            lastPicture = WallClock::now();
        }
    }
    result.wallSeconds = secondsSince(started);
    return result;
}

void printStats(const RunResult& run, const autopilot::Bot& bot, const engine::World& world,
                bool windowed) {
    const double played = world.time().realTime;
    std::printf(
        "stats (autoplay): %d levels, %ld frames, %.2f s of play in %.3f s of wall time (%.0fx "
        "real time)",
        bot.levelsFinished(), run.frames, played, run.wallSeconds,
        run.wallSeconds > 0 ? played / run.wallSeconds : 0.0);
    if (windowed)
        std::printf("; longest gap between pictures after the first second %.1f ms",
                    run.longestPictureGapMs);
    std::printf("\n");
}

}  // namespace

int runAutoplay(const CommonOptions& common, const GameOptions& game,
                const AutoplayOptions& options) {
    if (game.frames) {
        engine::log::error(
            "--frames does not go with --autoplay, which plays to the end of the content; "
            "use --levels to stop earlier");
        return 2;
    }
    // Initialise.
    const std::filesystem::path dataDir = engine::resolveDataDir(game.dataDir);
    // Every line goes to the log file in the data folder; the console shows the errors (and the
    // rest with --verbose).
    engine::ProgramLogSink logSink(dataDir, game.verbose);
    const engine::ScopedLogSink logTo(logSink);
    std::unique_ptr<engine::PrefStore> prefs =
        engine::SqlitePrefStore::open((dataDir / engine::prefsFileName).string());
    engine::Prefs::setStore(prefs.get());
    reportUnusableSaves();
    std::unique_ptr<engine::Backend> backend = game.headless
                                                   ? engine::makeHeadlessBackend(kFrameSeconds)
                                                   : engine::makeDesktopBackend(common.contentDir);
    if (!backend->create({})) {
        engine::Prefs::setStore(nullptr);
        return 1;
    }
    bool recordFailed = false;
    std::unique_ptr<engine::InputRecorder> recorder = startRecording(game, *prefs, recordFailed);
    int status = 2;
    if (!recordFailed) {
        // The bot's play is measured in frames, never in the wall clock, so a run repeats.
        std::unique_ptr<engine::Clock> clock =
            std::make_unique<engine::VirtualClock>(kFrameSeconds);
        engine::World world(recorder ? recorder->recordClock(std::move(clock)) : std::move(clock));
        engine::ads::installHouseAds(world, common.contentDir, houseAdMode(game));
        if (game.seed)
            world.app().random().setSeed(*game.seed);
        engine::SceneManager scenes(world, common.contentDir);
        const std::string scene = startScene(scenes, game);
        if (!scene.empty()) {
            scenes.loadScene(scene);
            autopilot::BotSettings settings;
            settings.levels = options.levels;
            settings.shop = options.shop;
            if (game.seed)
                settings.seed = *game.seed;
            autopilot::Bot bot(world, settings, stdout);

            // Loop: the bot's hands, the frame, sound and now and then a picture.
            const RunResult run = play(*backend, world, bot, !game.headless, recorder.get());
            status = run.status;
            if (game.screenshot) {
                backend->draw(world);
                backend->writeScreenshot(*game.screenshot);
            }
            if (game.stats)
                printStats(run, bot, world, !game.headless);
        }
        if (recorder)
            recorder->finish(world.time().frameCount);
    }
    // Shut down.
    backend->shutdown();
    engine::Prefs::setStore(nullptr);
    return status;
}

}  // namespace farm
