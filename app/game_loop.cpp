#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/commands.hpp"
#include "app/game_command.hpp"
#include "app/recording.hpp"
#include "core/SaveCheck.hpp"
#include "platform/ads/house_ad_install.hpp"
#include "platform/app/app.hpp"
#include "platform/backend.hpp"
#include "platform/desktop/desktop_backend.hpp"
#include "platform/frame_stats.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/log.hpp"
#include "platform/log_file.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "platform/world.hpp"
#include "ui/LoadingHandler.hpp"

namespace farm {
namespace {

using Clock = std::chrono::steady_clock;
// Taken while the program starts up, before main: the start of the cold-start figure.
const Clock::time_point processStart = Clock::now();

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The scene to open: the one asked for, or the first of the build list. Empty, with an error
// line listing the scenes there are, when it is not in the list.
std::string firstScene(const engine::SceneManager& scenes, const GameOptions& options) {
    const engine::BuildList& list = scenes.buildList();
    if (list.scenes().empty()) {
        engine::log::error("content/" + std::string(engine::BuildList::kFileName) +
                           ": the build list names no scene to start with");
        return {};
    }
    if (!options.scene)
        return list.scenes().front().name;
    if (list.indexOf(*options.scene) < 0) {
        engine::log::error("--scene " + *options.scene + ": no such scene in the build list (" +
                           list.names() + ")");
        return {};
    }
    return *options.scene;
}

// A scene started with --scene opens without the managers that the build list's first scene
// creates for the whole run (loading screen, top bar, sound, coin store, ads). The game skips
// whatever needs them without a word, so the buttons that go on through the loading screen
// (NEXT, HOME, REPLAY) seem dead: this says why, once.
void reportMissingManagers(const engine::SceneManager& scenes, const std::string& scene) {
    if (LoadingHandler::Instance())
        return;
    engine::log::error("--scene " + scene + ": started without " +
                       scenes.buildList().scenes().front().name +
                       ", which holds the loading screen, top bar, sound, coin store and ads for "
                       "the whole run; the buttons that load a scene through the loading screen "
                       "(NEXT, HOME, REPLAY) do nothing here. Start without --scene to have them");
}

struct RunStats {
    engine::FrameStats frames;
    double firstFrameMs = -1;  // process start to the first frame showing the first scene
    // A second past the first frame (shaders, the first scene's files), no frame should stall.
    double maxAfterFirstSecondMs = 0;
};

void printStats(const RunStats& run, const char* backend) {
    engine::FrameStats::Summary s = run.frames.summary();
    std::printf(
        "stats (%s): %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms (%.2f ms after "
        "the first second)",
        backend, s.frames, s.medianMs, s.p95Ms, s.maxMs, run.maxAfterFirstSecondMs);
    if (run.firstFrameMs >= 0)
        std::printf("; first frame shown %.0f ms after start", run.firstFrameMs);
    std::printf("\n");
}

}  // namespace

int runGame(const CommonOptions& common, const GameOptions& options) {
    // Initialise.
    const std::filesystem::path dataDir = engine::resolveDataDir(options.dataDir);
    // Every line goes to the log file in the data folder; the console shows the errors (and the
    // rest with --verbose).
    engine::ProgramLogSink logSink(dataDir, options.verbose);
    const engine::ScopedLogSink logTo(logSink);
    std::unique_ptr<engine::PrefStore> prefs =
        engine::SqlitePrefStore::open((dataDir / engine::prefsFileName).string());
    engine::Prefs::setStore(prefs.get());
    reportUnusableSaves();

    std::unique_ptr<engine::Backend> backend = options.headless
                                                   ? engine::makeHeadlessBackend()
                                                   : engine::makeDesktopBackend(common.contentDir);
    engine::WindowSettings window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    if (!backend->create(window)) {
        engine::Prefs::setStore(nullptr);
        return 1;
    }
    bool recordFailed = false;
    std::unique_ptr<engine::InputRecorder> recorder = startRecording(options, *prefs, recordFailed);
    int status = recordFailed ? 2 : 0;
    if (!recordFailed) {
        engine::World world(recorder ? recorder->recordClock(backend->createClock())
                                     : backend->createClock());
        engine::ads::installHouseAds(world, common.contentDir, houseAdMode(options));
        if (options.seed)
            world.app().random().setSeed(*options.seed);
        engine::SceneManager scenes(world, common.contentDir);
        const std::string scene = firstScene(scenes, options);
        if (scene.empty()) {
            status = 2;
        } else {
            scenes.loadScene(scene);
            // Frame times are kept only when they are asked for.
            std::optional<RunStats> run;
            if (options.stats)
                run.emplace();
            bool screenshotTaken = false;

            // Loop: input, frame, sound, draw.
            for (long frame = 1; !options.frames || frame <= *options.frames; ++frame) {
                const Clock::time_point started = Clock::now();
                if (!backend->pollInput(world))
                    break;
                if (recorder)
                    recorder->beforeFrame(world);
                world.runFrame();
                if (recorder)
                    recorder->afterFrame(world);
                if (frame == 1 && !scenes.activeScene()) {
                    // The load logged every error of the file; nothing is left to play.
                    engine::log::error("the first scene, " + scene + ", could not be loaded");
                    status = 2;
                    break;
                }
                if (frame == 1 && options.scene)
                    reportMissingManagers(scenes, scene);
                backend->playAudio(world);
                backend->draw(world);
                if (options.screenshot && options.frames && frame == *options.frames)
                    screenshotTaken = backend->writeScreenshot(*options.screenshot);
                backend->present();
                if (run) {
                    const double frameMs = millisecondsSince(started);
                    run->frames.record(frameMs);
                    if (run->firstFrameMs >= 0 &&
                        millisecondsSince(processStart) > run->firstFrameMs + 1000.0)
                        run->maxAfterFirstSecondMs = std::max(run->maxAfterFirstSecondMs, frameMs);
                    if (run->firstFrameMs < 0 && scenes.activeScene())
                        run->firstFrameMs = millisecondsSince(processStart);
                }
            }
            // Closed before the last frame: the picture is the world as it was left.
            if (options.screenshot && !screenshotTaken) {
                backend->draw(world);
                backend->writeScreenshot(*options.screenshot);
            }
            if (run && status == 0)
                printStats(*run, backend->name());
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
